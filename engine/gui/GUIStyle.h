#pragma once
// How immediate-mode GUI text and boxes look: colours and background, font size and style,
// alignment, padding and wrapping, and the measuring of text in that look.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
QV_ENUM_TABLE(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"},
              {TextAnchor::UpperCenter, "UpperCenter"}, {TextAnchor::UpperRight, "UpperRight"},
              {TextAnchor::MiddleLeft, "MiddleLeft"}, {TextAnchor::MiddleCenter, "MiddleCenter"},
              {TextAnchor::MiddleRight, "MiddleRight"}, {TextAnchor::LowerLeft, "LowerLeft"},
              {TextAnchor::LowerCenter, "LowerCenter"}, {TextAnchor::LowerRight, "LowerRight"})

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
QV_ENUM_TABLE(FontStyle, {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"},
              {FontStyle::Italic, "Italic"}, {FontStyle::BoldAndItalic, "BoldAndItalic"})

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(left);
        QV_FIELD(right);
        QV_FIELD(top);
        QV_FIELD(bottom);
    }
};

struct GUIStyleState {
    // A texture; typed once the engine has textures. Empty: no background is drawn.
    Ref<Object> background;
    Color textColor = Color::white();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(background);
        QV_FIELD(textColor);
    }
};

class GUIStyle {
public:
    // The size of a text in pixels at a font size and style; installed by the drawing
    // backend, which knows its fonts.
    using TextMeasurer =
        std::function<Vector2(std::string_view text, int fontSize, FontStyle style)>;
    static constexpr int kDefaultFontSize = 13;

    std::string name;
    GUIStyleState normal;
    int fontSize = 0;  // 0: kDefaultFontSize
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;
    bool wordWrap = false;
    bool richText = true;

    // The size of the text drawn in this style, padding included, on one line per "\n".
    Vector2 CalcSize(std::string_view text) const;
    // The height of the text wrapped (when wordWrap is on) to a width, padding included.
    float CalcHeight(std::string_view text, float width) const;
    // The height of one line.
    float lineHeight() const;

    // Without rich-text tags ("<b>", "<color=...>" ...) when richText is on.
    std::string VisibleText(std::string_view text) const;

    // Null goes back to the built-in estimate (0.6 em per character, 1.2 em per line).
    static void SetTextMeasurer(TextMeasurer measurer);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(normal);
        QV_FIELD(fontSize);
        QV_FIELD(fontStyle);
        QV_FIELD(alignment);
        QV_FIELD(padding);
        QV_FIELD(wordWrap);
        QV_FIELD(richText);
    }

private:
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    Vector2 MeasureLine(std::string_view line) const;
};

}  // namespace engine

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
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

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
    // Stretched over the rectangle (nine-sliced by the style's border). Empty: none is drawn.
    Ref<Texture2D> background;
    Color textColor = Color::white();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(background);
        QV_FIELD(textColor);
    }
};

class GUIStyle {
public:
    // The width and line height of one line of text in a font (null: the built-in one), size
    // and style. By default the font library measures (DejaVu Sans).
    using TextMeasurer = std::function<Vector2(std::string_view text, const Font* font,
                                               int fontSize, FontStyle style)>;
    static constexpr int kDefaultFontSize = 13;

    std::string name;
    GUIStyleState normal;
    GUIStyleState hover;   // buttons under the pointer
    GUIStyleState active;  // buttons held down
    RectOffset border;     // the unstretched edges of the background
    Ref<Font> font;        // null: the built-in font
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

    // Null goes back to the font library.
    static void SetTextMeasurer(TextMeasurer measurer);

    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(normal);
        QV_FIELD(hover);
        QV_FIELD(active);
        QV_FIELD(border);
        QV_FIELD(font);
        QV_FIELD(fontSize);
        QV_FIELD(fontStyle);
        QV_FIELD(alignment);
        QV_FIELD(padding);
        QV_FIELD(wordWrap);
        QV_FIELD(richText);
    }

};

}  // namespace engine

#pragma once
// Text drawn in its rectangle: a font (swappable at run time; null is the built-in DejaVu
// Sans), size, style, alignment, line spacing, rich-text tags, wrapping or overflowing
// horizontally, truncating or overflowing vertically, shrinking to fit (best fit), and a
// count of visible characters for text that types itself out (-1 shows all). The layout is
// kept until the text, font, size or width changes.

#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/TextLayout.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
QV_ENUM_TABLE(HorizontalWrapMode, {HorizontalWrapMode::Wrap, "Wrap"},
              {HorizontalWrapMode::Overflow, "Overflow"})
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
QV_ENUM_TABLE(VerticalWrapMode, {VerticalWrapMode::Truncate, "Truncate"},
              {VerticalWrapMode::Overflow, "Overflow"})

class Text : public Graphic {
public:
    std::string text;
    Ref<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    int maxVisibleCharacters = -1;

    // The size the text wants unwrapped, and its height wrapped at the rectangle's width.
    float preferredWidth();
    float preferredHeight();
    // The font size used for drawing (best fit applied).
    int fontSizeUsed();
    const TextLayout& layout();

    void Draw(UIDrawContext& context) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Graphic);
        QV_FIELD(text);
        QV_FIELD(font);
        QV_FIELD(fontSize);
        QV_FIELD(fontStyle);
        QV_FIELD(lineSpacing);
        QV_FIELD(supportRichText);
        QV_FIELD(alignment);
        QV_FIELD(horizontalOverflow);
        QV_FIELD(verticalOverflow);
        QV_FIELD(resizeTextForBestFit);
        QV_FIELD(resizeTextMinSize);
        QV_FIELD(resizeTextMaxSize);
        QV_FIELD(maxVisibleCharacters);
    }

private:
    TextSettings Settings(int size, bool wrap) const;
    void Rebuild();

    TextLayout layout_;
    std::string builtText_;
    int builtFontId_ = -1;
    int builtSize_ = -1;
    int builtStyle_ = -1;
    float builtWidth_ = -1.0f;
    float builtSpacing_ = -1.0f;
    bool builtRich_ = false;
    bool builtWrap_ = false;
    int usedSize_ = 0;
};

}  // namespace engine

/*
 * Lays out a string and draws its visible part run by run. Drawing goes through Rebuild, which
 * lays out again only when an input differs from the last build, or on every call under best fit.
 * The preferred sizes use temporary layouts and leave the kept one alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

TextSettings Text::Settings(int size, bool wrap) const {
    TextSettings s;
    s.font = font.get();
    s.fontSize = std::max(1, size);
    s.fontStyle = fontStyle;
    s.richText = supportRichText;
    s.lineSpacing = lineSpacing;
    s.wordWrap = wrap;
    const RectTransform* rt = rectTransform();
    s.wrapWidth = rt ? rt->rect().width : 0.0f;
    return s;
}

void Text::Rebuild() {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // With no font the id is 0, which differs from the initial -1, so the first call builds even
    // an empty text.
    const int fontId = font ? font->GetInstanceID() : 0;
    // Best fit never takes this exit, because it also depends on the height and the size range,
    // which are not compared here.
    if (builtText_ == text && builtFontId_ == fontId && builtSize_ == fontSize &&
        builtStyle_ == static_cast<int>(fontStyle) && builtWidth_ == r.width &&
        builtSpacing_ == lineSpacing && builtRich_ == supportRichText && builtWrap_ == wrap &&
        !resizeTextForBestFit) {
        return;
    }
    builtText_ = text;
    builtFontId_ = fontId;
    builtSize_ = fontSize;
    builtStyle_ = static_cast<int>(fontStyle);
    builtWidth_ = r.width;
    builtSpacing_ = lineSpacing;
    builtRich_ = supportRichText;
    builtWrap_ = wrap;
    usedSize_ = fontSize;
    if (resizeTextForBestFit) {
        // The largest size in range whose layout fits the rectangle.
        const int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
        // An inverted range collapses to its maximum: min 40 and max 10 give 10 for both ends.
        const int hi = std::max(lo, resizeTextMaxSize);
        usedSize_ = lo;
        // Each try is a full layout, up to 31 for the default range. Returning on the first fit
        // leaves that layout in place; if none fits, the build below uses the smallest size even
        // though it overflows.
        for (int size = hi; size >= lo; --size) {
            layout_.Build(text, Settings(size, wrap));
            if (layout_.size().y <= r.height && (wrap || layout_.size().x <= r.width)) {
                usedSize_ = size;
                return;
            }
        }
    }
    layout_.Build(text, Settings(usedSize_, wrap));
}

const TextLayout& Text::layout() {
    Rebuild();
    return layout_;
}

int Text::fontSizeUsed() {
    Rebuild();
    return usedSize_;
}

float Text::preferredWidth() {
    // Measured at fontSize, so best fit has no effect on the preferred sizes.
    TextLayout unwrapped;
    unwrapped.Build(text, Settings(fontSize, false));
    return unwrapped.size().x;
}

float Text::preferredHeight() {
    TextLayout wrapped;
    wrapped.Build(text, Settings(fontSize, horizontalOverflow == HorizontalWrapMode::Wrap));
    return wrapped.size().y;
}

void Text::Draw(UIDrawContext& context) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rebuild();
    const Rect r = rt->rect();
    // Layout runs downwards from the top: flip the local rectangle into that frame.
    const Rect area{r.x, 0.0f, r.width, r.height};
    const Color base = DrawColor();
    int remaining = maxVisibleCharacters < 0 ? -1 : maxVisibleCharacters;
    for (const TextLine& line : layout_.lines()) {
        // Half a unit of slack absorbs rounding: in a height of 40, a line ending at 40.5 is drawn
        // and one ending at 41 ends the drawing.
        if (verticalOverflow == VerticalWrapMode::Truncate &&
            line.y + line.height > r.height + 0.5f)
            break;
        const Vector2 o = layout_.LineOrigin(line, area, alignment);
        for (std::uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            if (remaining == 0) return;
            const TextRun& run = layout_.runs()[i];
            std::string_view s = layout_.RunText(run);
            if (remaining > 0 && static_cast<int>(run.characters) > remaining) {
                // Cut after the visible code points.
                size_t bytes = 0;
                // UTF-8 continuation bytes have 10 as their top bits, so only lead bytes are
                // counted and no code point is split. With 2 remaining, a one-byte, a two-byte and
                // a one-byte character are cut at byte 3.
                for (int seen = 0; bytes < s.size(); ++bytes) {
                    if ((static_cast<unsigned char>(s[bytes]) & 0xC0) != 0x80 &&
                        seen++ == remaining)
                        break;
                }
                s = s.substr(0, bytes);
                remaining = 0;
            } else if (remaining > 0) {
                remaining -= static_cast<int>(run.characters);
            }
            // A run's own colour replaces the base colour but still fades with its alpha.
            Color c = run.hasColor ? run.color * Color(1, 1, 1, base.a) : base;
            const Vector2 topLeft(o.x + run.x, r.yMax() - o.y);
            context.Text(*rt, topLeft, s, font.get(), run.fontSize, run.fontStyle, c);
        }
    }
}

}  // namespace engine

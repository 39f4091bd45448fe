/*
 * Measures text for a style by copying its font, size and flags into TextSettings and building a
 * TextLayout, then adding the padding to the result. The measuring calls share one static layout,
 * so each must take its numbers before the next build.
 */
#include "engine/gui/GUIStyle.h"

#include <algorithm>

#include "engine/gui/TextLayout.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Looks at the name alone: a leading slash is dropped and the rest is cut at '=' or a space, so
// "/color" and "color=red" both give "color".
bool IsRichTag(std::string_view tag) {
    static constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};
    std::string_view name = tag;
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    const size_t end = name.find_first_of("= ");
    name = name.substr(0, end);
    return std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
}

// One layout for every measuring call: measuring in a GUI pass should not allocate.
TextLayout& Scratch() {
    // The layout is shared and unlocked, so two threads must not measure at once.
    static TextLayout layout;
    return layout;
}

}  // namespace

void GUIStyle::SetTextMeasurer(TextMeasurer measurer) {
    TextLayout::SetMeasurer(std::move(measurer));
}

std::string GUIStyle::VisibleText(std::string_view text) const {
    if (!richText) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A '<' that opens no known tag is copied like any other character: "a<b>c" gives "ac",
        // while "1 < 2" stays whole.
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos && IsRichTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

float GUIStyle::lineHeight() const {
    return TextLayout::Measure({}, font.get(), EffectiveFontSize(), fontStyle).y;
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    TextSettings settings;
    settings.font = font.get();
    settings.fontSize = EffectiveFontSize();
    settings.fontStyle = fontStyle;
    settings.richText = richText;
    TextLayout& layout = Scratch();
    // wordWrap keeps its default of false here, so the width is that of the longest unwrapped
    // line.
    layout.Build(text, settings);
    return layout.size() + Vector2(static_cast<float>(padding.horizontal()),
                                   static_cast<float>(padding.vertical()));
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    TextSettings settings;
    settings.font = font.get();
    settings.fontSize = EffectiveFontSize();
    settings.fontStyle = fontStyle;
    settings.richText = richText;
    settings.wordWrap = wordWrap;
    // Wrapping happens inside the padding: width 100 with 6 left and 6 right wraps at 88. A width
    // smaller than the padding becomes 0, which puts each word on its own line.
    settings.wrapWidth = std::max(0.0f, width - static_cast<float>(padding.horizontal()));
    TextLayout& layout = Scratch();
    layout.Build(text, settings);
    return layout.size().y + static_cast<float>(padding.vertical());
}

}  // namespace engine

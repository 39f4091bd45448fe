#include "engine/gui/GUIStyle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

GUIStyle::TextMeasurer& Measurer() {
    static GUIStyle::TextMeasurer measurer;
    return measurer;
}

// Code points, so that UTF-8 text measures by characters and not bytes.
int CountCodePoints(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

Vector2 Estimate(std::string_view text, int fontSize) {
    return {0.6f * static_cast<float>(fontSize) * static_cast<float>(CountCodePoints(text)),
            std::ceil(1.2f * static_cast<float>(fontSize))};
}

bool IsRichTag(std::string_view tag) {
    static constexpr std::string_view kTags[] = {"b", "i", "size", "color", "material", "quad"};
    std::string_view name = tag;
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    const size_t end = name.find_first_of("= ");
    name = name.substr(0, end);
    return std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

void GUIStyle::SetTextMeasurer(TextMeasurer measurer) {
    Measurer() = std::move(measurer);
}

std::string GUIStyle::VisibleText(std::string_view text) const {
    if (!richText) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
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
    const Vector2 size = Measurer() ? Measurer()("", EffectiveFontSize(), fontStyle)
                                    : Estimate("", EffectiveFontSize());
    return size.y;
}

Vector2 GUIStyle::MeasureLine(std::string_view line) const {
    return Measurer() ? Measurer()(line, EffectiveFontSize(), fontStyle)
                      : Estimate(line, EffectiveFontSize());
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    const std::string visible = VisibleText(text);
    Vector2 size(0, 0);
    for (std::string_view line : SplitLines(visible)) {
        const Vector2 s = MeasureLine(line);
        size.x = std::max(size.x, s.x);
        size.y += s.y;
    }
    return size + Vector2(static_cast<float>(padding.horizontal()),
                          static_cast<float>(padding.vertical()));
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    if (!wordWrap) return CalcSize(text).y;
    const std::string visible = VisibleText(text);
    const float available = std::max(0.0f, width - static_cast<float>(padding.horizontal()));
    const float line = lineHeight();
    float height = 0.0f;
    for (std::string_view paragraph : SplitLines(visible)) {
        // Greedy wrapping at blanks; a word wider than the width takes a line of its own.
        int lines = 1;
        std::string current;
        size_t start = 0;
        while (start <= paragraph.size()) {
            const size_t end = paragraph.find(' ', start);
            const std::string_view word = paragraph.substr(
                start, end == std::string_view::npos ? std::string_view::npos : end - start);
            const std::string candidate =
                current.empty() ? std::string(word) : current + " " + std::string(word);
            if (!current.empty() && MeasureLine(candidate).x > available) {
                ++lines;
                current = std::string(word);
            } else {
                current = candidate;
            }
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        height += static_cast<float>(lines) * line;
    }
    return height + static_cast<float>(padding.vertical());
}

}  // namespace engine

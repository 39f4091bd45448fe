#pragma once
// Lays text out in lines and styled runs: rich-text tags (<b>, <i>, <color=...>, <size=N>),
// explicit line breaks and greedy word wrapping at a width. Drawing and measuring share it, so
// what is measured is what is drawn. A layout keeps its buffers between builds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

class Font;

struct TextSettings {
    const Font* font = nullptr;  // null: the built-in font
    int fontSize = GUIStyle::kDefaultFontSize;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true;
    bool wordWrap = false;
    float wrapWidth = 0.0f;  // used with wordWrap
    float lineSpacing = 1.0f;
};

struct TextRun {
    std::uint32_t offset = 0;  // into the layout's text buffer
    std::uint32_t length = 0;
    std::uint32_t characters = 0;  // code points
    float x = 0.0f;                // from the line's start
    float width = 0.0f;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    bool hasColor = false;  // a <color> tag sets it
    Color color;
};

struct TextLine {
    float y = 0.0f;  // top, from the text's top
    float width = 0.0f;
    float height = 0.0f;
    std::uint32_t firstRun = 0;
    std::uint32_t runCount = 0;
};

class TextLayout {
public:
    // Width and line height of one line of plain text.
    using Measurer = std::function<Vector2(std::string_view text, const Font* font, int fontSize,
                                           FontStyle style)>;
    static Vector2 Measure(std::string_view text, const Font* font, int fontSize, FontStyle style);
    // Null goes back to the font library (DejaVu Sans by default).
    static void SetMeasurer(Measurer measurer);

    void Build(std::string_view text, const TextSettings& settings);

    const std::vector<TextLine>& lines() const { return lines_; }
    const std::vector<TextRun>& runs() const { return runs_; }
    std::string_view RunText(const TextRun& run) const {
        return std::string_view(buffer_).substr(run.offset, run.length);
    }
    // Widest line and the height of all lines.
    Vector2 size() const { return size_; }
    // Where a line starts inside an area for an alignment (the text block is aligned as a
    // whole vertically, each line horizontally).
    Vector2 LineOrigin(const TextLine& line, const Rect& area, TextAnchor alignment) const;

private:
    struct Piece {
        std::uint32_t offset, length;
        float width;
        int fontSize;
        FontStyle style;
        bool hasColor;
        Color color;
        bool space;
        bool lineBreak;
        bool glued;  // no wrap opportunity before it
    };

    void Tokenise(std::string_view text, const TextSettings& settings);
    void Arrange(const TextSettings& settings);
    void EmitLine(size_t begin, size_t end, float y, const TextSettings& settings, float& height);

    std::string buffer_;
    std::vector<Piece> pieces_;
    std::vector<TextLine> lines_;
    std::vector<TextRun> runs_;
    Vector2 size_{0, 0};
};

}  // namespace engine

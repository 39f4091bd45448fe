/*
 * Turns a string into positioned lines and runs in two passes. Tokenise strips the tags, copies
 * the visible bytes into one buffer and cuts them into measured pieces: words, blanks and line
 * breaks. Arrange then walks the pieces, decides where lines end and has EmitLine merge pieces of
 * equal look into runs. Pieces and runs refer to the text by offset into that buffer, so a run is
 * only meaningful until the next Build.
 */
#include "engine/gui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// One measurer for all layouts; while it is empty, Measure uses the font library.
TextLayout::Measurer& CustomMeasurer() {
    static TextLayout::Measurer measurer;
    return measurer;
}

// Tags add to the base style and cannot take away from it: a </b> inside a bold style stays bold.
FontStyle Combine(FontStyle base, int bold, int italic) {
    const bool b = bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    const bool i = italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    if (b && i) return FontStyle::BoldAndItalic;
    if (b) return FontStyle::Bold;
    if (i) return FontStyle::Italic;
    return FontStyle::Normal;
}

// Counts the UTF-8 bytes that are not continuation bytes (binary 10xxxxxx), so a two-byte "é"
// counts once.
std::uint32_t CountCodePoints(std::string_view text) {
    return static_cast<std::uint32_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Counters and stacks let tags nest: after <b><b></b> the text is still bold, and </color> brings
// back the colour outside it.
struct RichState {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
};

// Applies one tag (the text between '<' and '>'); false when it is not a rich-text tag, so it
// stays in the text as written.
bool ApplyTag(std::string_view tag, RichState& s) {
    const bool closing = !tag.empty() && tag.front() == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    std::string_view value;
    if (const size_t eq = body.find('='); eq != std::string_view::npos) {
        value = body.substr(eq + 1);
        body = body.substr(0, eq);
    }
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
    if (body == "b") {
        // A closing tag with nothing open is still consumed, but the counter stops at 0 so that it
        // can't cancel a later <b>.
        s.bold += closing ? (s.bold > 0 ? -1 : 0) : 1;
    } else if (body == "i") {
        s.italic += closing ? (s.italic > 0 ? -1 : 0) : 1;
    } else if (body == "color") {
        if (closing) {
            if (!s.colors.empty()) s.colors.pop_back();
        } else {
            Color c;
            if (!Color::TryParseHtmlString(value, c)) return false;
            s.colors.push_back(c);
        }
    } else if (body == "size") {
        if (closing) {
            if (!s.sizes.empty()) s.sizes.pop_back();
        } else {
            int size = 0;
            // from_chars stops at the first character that isn't part of the number, so "20px"
            // gives 20; a value that doesn't start with a number, or isn't above 0, leaves the tag
            // in the text.
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
            if (ec != std::errc() || size <= 0) return false;
            s.sizes.push_back(std::min(size, FontLibrary::kMaxFontSize));
        }
    } else if (body == "material" || body == "quad") {
        // Accepted and ignored: they have no meaning here.
    } else {
        return false;
    }
    return true;
}

}  // namespace

Vector2 TextLayout::Measure(std::string_view text, const Font* font, int fontSize,
                            FontStyle style) {
    if (CustomMeasurer()) return CustomMeasurer()(text, font, fontSize, style);
    return FontLibrary::Instance().Measure(text, font, fontSize, style);
}

void TextLayout::SetMeasurer(Measurer measurer) {
    // Layouts already built keep their old widths until they are built again.
    CustomMeasurer() = std::move(measurer);
}

// clear() leaves the capacity of the buffers in place, so rebuilding text of similar size seldom
// allocates. All of them must be emptied together, as lines index runs, and runs index the buffer.
void TextLayout::Build(std::string_view text, const TextSettings& settings) {
    buffer_.clear();
    pieces_.clear();
    lines_.clear();
    runs_.clear();
    size_ = {0, 0};
    Tokenise(text, settings);
    Arrange(settings);
}

void TextLayout::Tokenise(std::string_view text, const TextSettings& settings) {
    RichState rich;
    const int baseSize =
        std::clamp(settings.fontSize > 0 ? settings.fontSize : GUIStyle::kDefaultFontSize, 1,
                   FontLibrary::kMaxFontSize);
    std::uint32_t start = 0;
    bool pieceIsSpace = false;
    bool glueNext = false;  // the next word continues one split by a tag
    // Ends the piece that began at start, giving it the style, size and colour in force now. It
    // must therefore run before a tag changes the rich state or a character of another kind is
    // added. Nothing is pushed for an empty stretch unless it stands for a line break.
    auto close = [&](bool lineBreak) {
        const auto end = static_cast<std::uint32_t>(buffer_.size());
        if (end > start || lineBreak) {
            Piece p{};
            p.offset = start;
            p.length = end - start;
            p.fontSize = rich.sizes.empty() ? baseSize : rich.sizes.back();
            p.style = Combine(settings.fontStyle, rich.bold, rich.italic);
            p.hasColor = !rich.colors.empty();
            if (p.hasColor) p.color = rich.colors.back();
            p.space = pieceIsSpace && !lineBreak;
            p.lineBreak = lineBreak;
            p.glued = glueNext && !p.space && !lineBreak;
            p.width = p.length > 0 ? Measure(std::string_view(buffer_).substr(p.offset, p.length),
                                             settings.font, p.fontSize, p.style)
                                         .x
                                   : 0.0f;
            pieces_.push_back(p);
            // Only a word directly before can pull the next piece to it: in "he<b>llo</b>", "llo"
            // is marked glued to "he".
            glueNext = !p.space && !lineBreak && p.length > 0;
        }
        start = static_cast<std::uint32_t>(buffer_.size());
    };
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (settings.richText && c == '<') {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                // The tag is tried on a copy: a rejected one leaves the state untouched, and an
                // accepted one still needs the old state to close the text before it.
                RichState probe = rich;
                if (ApplyTag(text.substr(i + 1, end - i - 1), probe)) {
                    close(false);
                    rich = std::move(probe);
                    i = end + 1;
                    continue;
                }
            }
        }
        if (c == '\n') {
            // The first call ends the text before the break, the second adds an empty piece for
            // the break itself. Two newlines in a row thus give two break pieces and a blank line
            // between.
            close(false);
            close(true);
            glueNext = false;
            ++i;
            continue;
        }
        // Dropped, so "\r\n" breaks a line once.
        if (c == '\r') {
            ++i;
            continue;
        }
        const bool isSpace = c == ' ' || c == '\t';
        // Pieces hold either blanks or word characters, so "a b" becomes three. The old piece is
        // closed while pieceIsSpace still describes it.
        if (buffer_.size() > start && isSpace != pieceIsSpace) {
            close(false);
            if (isSpace) glueNext = false;
        }
        pieceIsSpace = isSpace;
        buffer_.push_back(c == '\t' ? ' ' : c);
        ++i;
    }
    close(false);
}

// Greedy line filling: a line covers the pieces from lineBegin up to the one that ends it, and
// width is what they take up so far, blanks included.
void TextLayout::Arrange(const TextSettings& settings) {
    const size_t n = pieces_.size();
    size_t lineBegin = 0;
    float width = 0.0f;
    bool hasWord = false;
    float y = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Piece& p = pieces_[i];
        if (p.lineBreak) {
            float h = 0.0f;
            EmitLine(lineBegin, i, y, settings, h);
            y += h;
            lineBegin = i + 1;
            width = 0.0f;
            hasWord = false;
            continue;
        }
        if (p.space) {
            width += p.width;
            continue;
        }
        size_t j = i;
        float groupWidth = 0.0f;
        // Gathers a word and the parts glued to it, so that a word split by tags is wrapped as
        // one.
        while (j < n && !pieces_[j].space && !pieces_[j].lineBreak &&
               (j == i || pieces_[j].glued)) {
            groupWidth += pieces_[j].width;
            ++j;
        }
        // With a wrap width of 50, words of 30 and a blank of 5, the second word would reach 65,
        // so it starts a new line. Without hasWord, a word wider than the limit would first emit
        // an empty line; instead it stays and overflows.
        if (settings.wordWrap && hasWord && width + groupWidth > settings.wrapWidth) {
            float h = 0.0f;
            EmitLine(lineBegin, i, y, settings, h);
            y += h;
            lineBegin = i;
            width = 0.0f;
        }
        width += groupWidth;
        hasWord = true;
        // The loop's ++i then lands on j, the first piece after the word.
        i = j - 1;
    }
    float h = 0.0f;
    // Runs even with no pieces left, so empty text has one line, and a final newline adds an empty
    // one, each with a height.
    EmitLine(lineBegin, n, y, settings, h);
    y += h;
    size_.y = y;
}

void TextLayout::EmitLine(size_t begin, size_t end, float y, const TextSettings& settings,
                          float& height) {
    while (end > begin && pieces_[end - 1].space)
        --end;  // a wrapped line drops its trailing blanks
    TextLine line;
    line.y = y;
    line.firstRun = static_cast<std::uint32_t>(runs_.size());
    const int baseSize = settings.fontSize > 0 ? settings.fontSize : GUIStyle::kDefaultFontSize;
    // The base style's height serves lines without text. The first piece replaces it rather than
    // competing with it, so a line wholly in a smaller <size> can be shorter than the base; later
    // pieces can only raise it.
    float lineHeight = Measure({}, settings.font, baseSize, settings.fontStyle).y;
    bool sized = false;
    float x = 0.0f;
    for (size_t k = begin; k < end; ++k) {
        const Piece& p = pieces_[k];
        if (p.lineBreak || p.length == 0) continue;
        const float h = Measure({}, settings.font, p.fontSize, p.style).y;
        lineHeight = sized ? std::max(lineHeight, h) : h;
        sized = true;
        TextRun* last = runs_.size() > line.firstRun ? &runs_.back() : nullptr;
        // Pieces that look alike and touch in the buffer join the previous run, so "a b" in one
        // style is one run despite its three pieces.
        if (last && last->fontSize == p.fontSize && last->fontStyle == p.style &&
            last->hasColor == p.hasColor && (!p.hasColor || last->color == p.color) &&
            last->offset + last->length == p.offset) {
            last->length += p.length;
            last->width += p.width;
        } else {
            TextRun run;
            run.offset = p.offset;
            run.length = p.length;
            run.x = x;
            run.width = p.width;
            run.fontSize = p.fontSize;
            run.fontStyle = p.style;
            run.hasColor = p.hasColor;
            run.color = p.color;
            runs_.push_back(run);
        }
        x += p.width;
    }
    // Counted only now, because merging may still have lengthened a run above.
    for (size_t r = line.firstRun; r < runs_.size(); ++r)
        runs_[r].characters = CountCodePoints(RunText(runs_[r]));
    line.runCount = static_cast<std::uint32_t>(runs_.size()) - line.firstRun;
    line.width = x;
    line.height = lineHeight * (settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f);
    height = line.height;
    size_.x = std::max(size_.x, x);
    lines_.push_back(line);
}

// Depends on TextAnchor's numbering, three columns to a row: LowerCenter is 7, so column 1 and row
// 2. A 40 wide line centred in 100 starts 30 in; text larger than the area sticks out on both
// sides when centred.
Vector2 TextLayout::LineOrigin(const TextLine& line, const Rect& area, TextAnchor alignment) const {
    const int a = static_cast<int>(alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    float x = area.x;
    if (column == 1) x = area.x + (area.width - line.width) / 2.0f;
    if (column == 2) x = area.xMax() - line.width;
    float y = area.y;
    if (row == 1) y = area.y + (area.height - size_.y) / 2.0f;
    if (row == 2) y = area.yMax() - size_.y;
    return {x, y + line.y};
}

}  // namespace engine

/*
 * Finds the line and column of a value by walking the raw JSON text, without building a document.
 * LocateJsonValue takes the path one step at a time, and a Scanner moves its single cursor into
 * the named key or element, skipping the values before it. When a step fails, the last value
 * reached stands as the answer. PositionOf then turns that byte offset into a line and column.
 */
#include "engine/formats/JsonLocator.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A forgiving cursor over the text: it does not validate, and its reads go through bounds checks,
// so malformed input gives an odd position instead of a read past the end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    size_t pos() const { return pos_; }
    void pos(size_t p) { pos_ = p; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++pos_;
        }
    }

    // Leading whitespace is consumed even when the character does not match.
    bool Eat(char c) {
        SkipSpace();
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }

    // The raw text of a string token, quotes included; empty when there is none.
    std::string_view String() {
        SkipSpace();
        if (Peek() != '"') return {};
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. That can step past the end of unfinished text, hence the clamp below.
        const size_t start = pos_++;
        while (!AtEnd() && Peek() != '"') pos_ += Peek() == '\\' ? 2 : 1;
        pos_ = std::min(pos_ + 1, text_.size());
        return text_.substr(start, pos_ - start);
    }

    // Containers are skipped by recursion. Past a depth of 512 a bracket is treated as bare text,
    // which bounds the stack use.
    void SkipValue(int depth = 0) {
        SkipSpace();
        const char c = Peek();
        if (c == '"') {
            String();
        } else if ((c == '{' || c == '[') && depth < 512) {
            const char close = c == '{' ? '}' : ']';
            ++pos_;
            while (!AtEnd() && !Eat(close)) {
                if (c == '{') {
                    String();
                    Eat(':');
                }
                const size_t before = pos_;
                SkipValue(depth + 1);
                if (!Eat(',') && pos_ == before) ++pos_;  // never stall on bad text
            }
        } else {
            // A number or a literal: up to the next delimiter.
            while (!AtEnd() &&
                   std::string_view(",]}: \t\r\n").find(Peek()) == std::string_view::npos) {
                ++pos_;
            }
        }
    }

    // Moves to the value of the key (the last of duplicates); false when absent.
    bool EnterKey(std::string_view key) {
        if (!Eat('{')) return false;
        bool found = false;
        size_t foundAt = 0;
        while (!AtEnd() && !Eat('}')) {
            const std::string_view raw = String();
            if (raw.empty()) break;
            Eat(':');
            SkipSpace();
            if (KeyEquals(raw, key)) {
                // The search goes on after a match, so the last duplicate wins: for "a" in
                // {"a":1,"a":2} the cursor ends on the 2.
                found = true;
                foundAt = pos_;
            }
            const size_t before = pos_;
            SkipValue();
            if (!Eat(',') && pos_ == before) break;
        }
        if (found) pos_ = foundAt;
        return found;
    }

    bool EnterIndex(int index) {
        if (!Eat('[')) return false;
        for (int i = 0; i < index; ++i) {
            const size_t before = pos_;
            SkipValue();
            // Each skipped element must be followed by a comma, so index 2 of [1,2] fails here.
            // The test after the loop catches index 0 of [].
            if (!Eat(',') || pos_ == before) return false;
        }
        SkipSpace();
        return !AtEnd() && Peek() != ']';
    }

private:
    static bool KeyEquals(std::string_view raw, std::string_view key) {
        if (raw.find('\\') == std::string_view::npos) {
            return raw.size() >= 2 && raw.substr(1, raw.size() - 2) == key;
        }
        const auto decoded = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
        return decoded.is_string() && decoded.get_ref<const std::string&>() == key;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

JsonTextPosition PositionOf(std::string_view text, size_t offset) {
    JsonTextPosition p;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

}  // namespace

JsonTextPosition LocateJsonValue(std::string_view text, std::span<const JsonPathStep> path) {
    Scanner s(text);
    s.SkipSpace();
    size_t reached = s.pos();
    for (const JsonPathStep& step : path) {
        const size_t start = s.pos();
        const bool entered = step.index >= 0 ? s.EnterIndex(step.index) : s.EnterKey(step.key);
        if (!entered) {
            // A failed step may have moved the cursor far ahead, so it is put back.
            s.pos(start);
            break;
        }
        s.SkipSpace();
        reached = s.pos();
    }
    return PositionOf(text, reached);
}

}  // namespace engine

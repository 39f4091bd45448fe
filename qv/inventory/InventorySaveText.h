#pragma once
// Reading and writing the pieces of inventory save texts: whole decimal numbers and fields
// between separators. Nothing here throws or allocates for a number.

#include <charconv>
#include <string>
#include <string_view>

namespace QV {

class InventorySaveText {
public:
    // The whole text is one decimal number (a sign allowed) that fits; nothing else counts,
    // and the value is left as it was when the text does not count.
    template <class Int>
    static bool ParseInt(std::string_view text, Int& value) {
        const char* first = text.data();
        const char* last = first + text.size();
        Int parsed{};
        auto [end, error] = std::from_chars(first, last, parsed);
        if (first == last || error != std::errc() || end != last) return false;
        value = parsed;
        return true;
    }

    template <class Int>
    static void AppendInt(std::string& out, Int value) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }

    // Free text escaped for a save text, and back (":" and "|" written as "*COLON*" and
    // "*PIPE*"), without a copy when there is nothing to change.
    static void AppendEscaped(std::string& out, std::string_view text) {
        size_t start = 0;
        for (size_t at = text.find_first_of(":|"); at != std::string_view::npos;
             at = text.find_first_of(":|", start)) {
            out.append(text.substr(start, at - start));
            out += text[at] == ':' ? "*COLON*" : "*PIPE*";
            start = at + 1;
        }
        out.append(text.substr(start));
    }
    static std::string Unescape(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        size_t start = 0;
        for (size_t at = text.find('*'); at != std::string_view::npos; at = text.find('*', start)) {
            if (text.compare(at, 6, "*PIPE*") == 0) {
                out.append(text.substr(start, at - start)) += '|';
                start = at + 6;
            } else if (text.compare(at, 7, "*COLON*") == 0) {
                out.append(text.substr(start, at - start)) += ':';
                start = at + 7;
            } else {
                out.append(text.substr(start, at + 1 - start));
                start = at + 1;
            }
        }
        out.append(text.substr(start));
        return out;
    }

    // Calls f on each piece of the text between separators, empty pieces included.
    template <class F>
    static void ForEachPiece(std::string_view text, char separator, F&& f) {
        size_t start = 0;
        while (true) {
            const size_t end = text.find(separator, start);
            f(text.substr(start,
                          end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) return;
            start = end + 1;
        }
    }
};

}  // namespace QV

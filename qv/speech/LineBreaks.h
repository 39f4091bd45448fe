#pragma once
// Authored texts write a line break as the two characters backslash and "n".

#include <string>
#include <string_view>

namespace QV {

// The text with every backslash-"n" pair turned into a newline.
inline std::string ExpandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace QV

/*
 * Converts between UTF-8 bytes and code points, and counts characters by skipping continuation
 * bytes.
 */
#include "engine/input/Utf8.h"

namespace engine {

bool DecodeUtf8(std::string_view s, std::u32string& out) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        // Rejects a stray continuation byte, a lead byte of 0xF8 or above, and a sequence that
        // runs past the end: a three-byte lead with one byte after it gives 0 + 2 >= 2. For ASCII
        // the added 1 keeps the last byte valid.
        if ((b & 0xC0) == 0x80 || (b & 0xF8) == 0xF8 || i + extra >= s.size() + (extra ? 0 : 1)) {
            return false;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. C3 A9 gives 3, then 3 * 64 + 41 = 233 (é).
        char32_t c = extra == 0 ? b : b & (0x7F >> (extra + 1));
        for (size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            c = (c << 6) | (cont & 0x3F);
        }
        out += c;
        i += extra + 1;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Utf8CharacterCount(std::string_view s) {
    int characters = 0;
    for (char c : s) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

}  // namespace engine

/*
 * Converts between UTF-8 and UTF-32 in both directions. Utf8ToUtf32 puts U+FFFD in place of what
 * it can't decode, while DecodeUtf8 stops and returns false. Writing goes through AppendUtf8 one
 * character at a time, and Utf8Offsets predicts the same byte lengths without building the string,
 * so the two must agree on which characters are replaced.
 */
#include "engine/formats/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

std::size_t EncodedLength(char32_t c) {
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}
}  // namespace

std::u32string Utf8ToUtf32(std::string_view text) {
    std::u32string out;
    // One character per byte is the most that can come out, so the string never regrows.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        }
        // A length still 0 means the byte can't start a character: a continuation byte, or 0xF8
        // and above.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too.
        if (valid && (EncodedLength(c) != length || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) {
            valid = false;
        }
        if (!valid) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so a good character right after a broken one survives: E2
            // 82 41 reads as two U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form, so they are written as
    // U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::vector<std::size_t> Utf8Offsets(std::u32string_view text) {
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    std::size_t at = 0;
    for (char32_t c : text) {
        offsets.push_back(at);
        const bool bad = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
        // Three bytes is the length of the U+FFFD that AppendUtf8 writes for such a character.
        at += bad ? 3 : EncodedLength(c);
    }
    offsets.push_back(at);
    return offsets;
}

bool DecodeUtf8(std::string_view s, std::u32string& out) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Stray continuation bytes and leads from 0xF8 up also land on 3 here; the next test
        // rejects them.
        const size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        if ((b & 0xC0) == 0x80 || (b & 0xF8) == 0xF8 || i + extra >= s.size() + (extra ? 0 : 1)) {
            return false;
        }
        // The mask keeps the lead's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07 for
        // three.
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

int Utf8CharacterCount(std::string_view s) {
    int characters = 0;
    // Counts the bytes that are not continuation bytes, so C3 A9 adds one.
    for (char c : s) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

}  // namespace engine

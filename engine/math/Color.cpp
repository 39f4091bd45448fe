/*
 * Parses HTML colour text into float channels, writes colours back as hex, and blends and compares
 * them. Parsing tries hex digits first and falls back to the name table only for text without a
 * '#'. Both routes end in bytes divided by 255, the reverse of what ToByte does for output.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The value is packed with red in the top byte and alpha in the lowest, as FromRgba unpacks it.
struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The HTML colour names the engine's parser knows.
constexpr std::array<NamedColor, 22> kNamed = {{
    {"red", 0xff0000ff},      {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff}, {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},    {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"black", 0x000000ff},    {"orange", 0xffa500ff},    {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},   {"green", 0x008000ff},     {"olive", 0x808000ff},
    {"navy", 0x000080ff},     {"teal", 0x008080ff},      {"aqua", 0x00ffffff},
    {"magenta", 0xff00ffff},
}};

Color FromRgba(uint32_t v) {
    return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
            (v & 0xff) / 255.0f};
}

// Folds only the ASCII letters of a, so b must already be lower case, as the names in kNamed are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Clamping first keeps the result in 0 to 255, which AppendHex needs for two digits; 0.5 gives
// 127.5 and rounds to 128.
int ToByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void AppendHex(std::string& out, int byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(byte >> 4) & 0xf];
    out += kDigits[byte & 0xf];
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    // A t outside [0, 1] extrapolates, so channels may leave their usual range: from 0 to 1 at t =
    // 1.5 gives 1.5.
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

bool Color::TryParseHtmlString(std::string_view text, Color& result) {
    const bool hashed = !text.empty() && text.front() == '#';
    std::string_view digits = hashed ? text.substr(1) : text;

    std::array<int, 8> nibbles{};
    // The size test also keeps the loop inside nibbles; longer text such as "lightblue" goes
    // straight to the names.
    bool allHex = !digits.empty() && digits.size() <= nibbles.size();
    for (size_t i = 0; allHex && i < digits.size(); ++i) {
        auto d = HexDigit(digits[i]);
        if (!d)
            allHex = false;
        else
            nibbles[i] = *d;
    }
    if (allHex) {
        // Alpha starts opaque, so the three- and six-digit forms need not set it.
        int bytes[4] = {0, 0, 0, 255};
        switch (digits.size()) {
            case 3:
            case 4:  // #RGB(A): each digit doubled
                // Multiplying by 17 repeats the digit: A is 10, and 170 is 0xAA.
                for (size_t i = 0; i < digits.size(); ++i) bytes[i] = nibbles[i] * 17;
                break;
            case 6:
            case 8:
                // Each pair makes one byte: "80" is 8 * 16 + 0 = 128.
                for (size_t i = 0; i < digits.size() / 2; ++i)
                    bytes[i] = nibbles[2 * i] * 16 + nibbles[2 * i + 1];
                break;
            default:
                // Hex digits in any other count (1, 2, 5 or 7) are not a colour, but the text may
                // still be tried as a name.
                allHex = false;
        }
        if (allHex) {
            result = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
            return true;
        }
    }
    // "#red" fails here, while "red" and "RED" both match.
    if (!hashed) {
        for (const auto& named : kNamed) {
            if (EqualsIgnoreCase(text, named.name)) {
                result = FromRgba(named.rgba);
                return true;
            }
        }
    }
    return false;
}

std::string Color::ToHtmlStringRGB() const {
    std::string out;
    out.reserve(6);
    AppendHex(out, ToByte(r));
    AppendHex(out, ToByte(g));
    AppendHex(out, ToByte(b));
    return out;
}

std::string Color::ToHtmlStringRGBA() const {
    std::string out = ToHtmlStringRGB();
    AppendHex(out, ToByte(a));
    return out;
}

bool Color::operator==(const Color& o) const {
    const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // Alpha counts like the other channels. A lone difference must stay below about 0.00001, far
    // less than one byte step (1/255), so colours that print the same hex can still be unequal.
    // Such a comparison is not transitive and does not suit hashing.
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

}  // namespace engine

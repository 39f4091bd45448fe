#include "engine/formats/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& t : table) t = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto kTable = MakeTable();

// The value of a character already shifted into its place in a quad's 24 bits, one table per
// place, with every bit above them set for a character outside the alphabet: four lookups
// and three ORs decode a quad and tell whether it was clean.
constexpr std::uint32_t kInvalid = 0xFF000000u;

constexpr std::array<std::uint32_t, 256> MakePlaced(int shift) {
    std::array<std::uint32_t, 256> placed{};
    for (int c = 0; c < 256; ++c) {
        const int v = kTable[static_cast<std::size_t>(c)];
        placed[static_cast<std::size_t>(c)] = v < 0 ? kInvalid : static_cast<std::uint32_t>(v) << shift;
    }
    return placed;
}

constexpr auto kPlaced0 = MakePlaced(18);
constexpr auto kPlaced1 = MakePlaced(12);
constexpr auto kPlaced2 = MakePlaced(6);
constexpr auto kPlaced3 = MakePlaced(0);

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Written in place: saves are megabytes of Base64.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = kAlphabet[(n >> 6) & 63];
        o[3] = kAlphabet[n & 63];
        o += 4;
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t n = bytes[i] << 16;
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
    } else if (rest == 2) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        o[2] = kAlphabet[(n >> 6) & 63];
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

DecodeResult<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    using Result = DecodeResult<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    std::size_t written = 0;
    // Whole quads of alphabet characters go four at a time; anything else (blanks, padding,
    // errors) takes the careful path from there on.
    std::size_t pos = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    while (pos + 4 <= text.size()) {
        const std::uint32_t n = kPlaced0[in[pos]] | kPlaced1[in[pos + 1]] | kPlaced2[in[pos + 2]] | kPlaced3[in[pos + 3]];
        if (n & kInvalid) break;
        out[written] = static_cast<std::uint8_t>(n >> 16);
        out[written + 1] = static_cast<std::uint8_t>(n >> 8);
        out[written + 2] = static_cast<std::uint8_t>(n);
        written += 3;
        pos += 4;
    }
    auto put = [&out, &written](std::uint8_t byte) {
        if (written == out.size()) out.push_back(byte);
        else out[written] = byte;
        ++written;
    };
    std::uint32_t quad = 0;
    int count = 0;    // characters in the current quad
    int padding = 0;  // "=" seen so far
    std::size_t symbols = pos;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsSpace(c)) continue;
        ++symbols;
        if (c == '=') {
            // Padding fills the third and/or fourth place of the last quad only.
            if (count < 2) return Result::Failure("Base64: misplaced padding at offset " + std::to_string(pos));
            ++padding;
            quad <<= 6;
            ++count;
        } else {
            const int v = kTable[static_cast<unsigned char>(c)];
            if (v < 0) return Result::Failure("Base64: invalid character at offset " + std::to_string(pos));
            if (padding > 0) return Result::Failure("Base64: data after padding at offset " + std::to_string(pos));
            quad = (quad << 6) | static_cast<std::uint32_t>(v);
            ++count;
        }
        if (count == 4) {
            put(static_cast<std::uint8_t>(quad >> 16));
            if (padding < 2) put(static_cast<std::uint8_t>(quad >> 8));
            if (padding < 1) put(static_cast<std::uint8_t>(quad));
            quad = 0;
            count = 0;
            if (padding > 0) {
                // Only whitespace may follow the padded quad.
                for (std::size_t k = pos + 1; k < text.size(); ++k) {
                    if (!IsSpace(text[k])) return Result::Failure("Base64: data after padding at offset " + std::to_string(k));
                }
                break;
            }
        }
    }
    if (count != 0) return Result::Failure("Base64: length " + std::to_string(symbols) + " is not a multiple of 4");
    out.resize(written);
    return out;
}

}  // namespace engine

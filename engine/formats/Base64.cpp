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

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t n = bytes[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

DecodeResult<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    using Result = DecodeResult<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad = 0;
    int count = 0;    // characters in the current quad
    int padding = 0;  // "=" seen so far
    std::size_t symbols = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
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
            out.push_back(static_cast<std::uint8_t>(quad >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(quad >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(quad));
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
    return out;
}

}  // namespace engine

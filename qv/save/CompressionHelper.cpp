/*
 * Packs bytes into LZF, a stream of literal runs and back references, and unpacks them again.
 * Compress finds repeats through a hash table of recent positions, and Decompress rebuilds them
 * from its own output, so both must agree on the control byte layout. The string functions wrap
 * the packed bytes in Base64, while the file functions share Convert and store them raw. Bad
 * packed data comes back as a failure with a message, or as a logged warning and false for files.
 */
#include "qv/save/CompressionHelper.h"

#include <array>
#include <cstring>

#include "engine/formats/Base64.h"
#include "engine/platform/Storage.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {

constexpr std::size_t kHashBits = 14;
constexpr std::size_t kMaxLiteral = 32;
constexpr std::size_t kMaxOffset = 8192;
// The longest length code is 262: 7 in the control byte plus 255 in the extra byte. Lengths are
// stored less 2, hence 264.
constexpr std::size_t kMaxReference = 264;  // 7 + 255 + 2

// Reads three bytes, so the caller must have that many left. The product wraps at 32 bits and its
// top 14 bits choose the slot.
std::size_t Hash(const std::uint8_t* p) {
    const std::uint32_t v = (static_cast<std::uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
    return ((v * 2654435761u) >> (32 - kHashBits)) & ((1u << kHashBits) - 1);
}

// Splits the bytes into runs of at most 32, each led by its length less 1. That keeps the lead
// byte below 32, which is how Decompress tells a run from a reference. A count of 0 writes
// nothing.
void FlushLiterals(std::vector<std::uint8_t>& out, const std::uint8_t* start, std::size_t count) {
    while (count > 0) {
        const std::size_t run = std::min(count, kMaxLiteral);
        out.push_back(static_cast<std::uint8_t>(run - 1));
        out.insert(out.end(), start, start + run);
        start += run;
        count -= run;
    }
}

}  // namespace

std::vector<std::uint8_t> CompressionHelper::Compress(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    // Room for input with no repeats, at one lead byte per 32: 100 bytes need 104.
    out.reserve(bytes.size() + bytes.size() / 32 + 1);
    std::vector<std::size_t> table(std::size_t{1} << kHashBits, SIZE_MAX);
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t pos = 0;
    std::size_t literalStart = 0;
    while (pos + 2 < size) {
        const std::size_t h = Hash(data + pos);
        const std::size_t candidate = table[h];
        // The newest position replaces the older one, which keeps distances short. Positions
        // inside a match are skipped and never enter the table.
        table[h] = pos;
        // Different triples can share a slot, so the bytes themselves must be compared.
        if (candidate != SIZE_MAX && pos - candidate <= kMaxOffset &&
            std::memcmp(data + candidate, data + pos, 3) == 0) {
            // The match may run on past pos into bytes it is itself producing. Six equal bytes
            // become one literal and a reference of length 5 at distance 1.
            std::size_t length = 3;
            while (length < kMaxReference && pos + length < size &&
                   data[candidate + length] == data[pos + length])
                ++length;
            // Pending literals must go out first, as the decoder rebuilds the data in stream
            // order.
            FlushLiterals(out, data + literalStart, pos - literalStart);
            // Stored less 1, so the largest distance, 8192, becomes 8191 and fits 13 bits: five in
            // the control byte, eight in the last byte. Length 10 at distance 300 gives code 8 and
            // offset 299, written as 225, 1, 43.
            const std::size_t offset = pos - candidate - 1;
            const std::size_t code = length - 2;
            if (code < 7) {
                out.push_back(static_cast<std::uint8_t>((code << 5) | (offset >> 8)));
            } else {
                out.push_back(static_cast<std::uint8_t>((7 << 5) | (offset >> 8)));
                out.push_back(static_cast<std::uint8_t>(code - 7));
            }
            out.push_back(static_cast<std::uint8_t>(offset & 0xFF));
            pos += length;
            literalStart = pos;
            continue;
        }
        ++pos;
    }
    // Writes the tail, including the last two bytes, which are too few to start a match.
    FlushLiterals(out, data + literalStart, size - literalStart);
    return out;
}

// Checks each length and distance before using it, and tests the size limit before the output
// grows. Empty input gives an empty result.
engine::DecodeResult<std::vector<std::uint8_t>> CompressionHelper::Decompress(
    std::span<const std::uint8_t> bytes) {
    using Result = engine::DecodeResult<std::vector<std::uint8_t>>;
    std::vector<std::uint8_t> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t control = bytes[pos++];
        if (control < 32) {
            const std::size_t run = control + 1;
            if (run > bytes.size() - pos)
                return Result::Failure("LZF: a literal run goes past the end of the data");
            if (out.size() + run > kMaxDecompressedSize)
                return Result::Failure("LZF: the data is too large");
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                       bytes.begin() + static_cast<std::ptrdiff_t>(pos + run));
            pos += run;
            continue;
        }
        std::size_t length = control >> 5;
        // A 7 means that an extra length byte follows, ahead of the low offset byte.
        if (length == 7) {
            if (pos >= bytes.size()) return Result::Failure("LZF: a reference is cut short");
            length += bytes[pos++];
        }
        length += 2;
        if (pos >= bytes.size()) return Result::Failure("LZF: a reference is cut short");
        const std::size_t offset = ((control & 31) << 8) + bytes[pos++] + 1;
        // A distance equal to the output size is valid and points at the first byte.
        if (offset > out.size()) return Result::Failure("LZF: a reference points before the start");
        if (out.size() + length > kMaxDecompressedSize)
            return Result::Failure("LZF: the data is too large");
        // Byte by byte: a reference may overlap what it writes.
        std::size_t from = out.size() - offset;
        for (std::size_t i = 0; i < length; ++i) out.push_back(out[from + i]);
    }
    return out;
}

std::string CompressionHelper::CompressString(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return engine::Base64::Encode(Compress(std::span<const std::uint8_t>(data, text.size())));
}

engine::DecodeResult<std::string> CompressionHelper::DecompressString(std::string_view base64) {
    auto bytes = engine::Base64::Decode(base64);
    if (!bytes) return engine::DecodeResult<std::string>::Failure(bytes.error());
    auto plain = Decompress(*bytes);
    if (!plain) return engine::DecodeResult<std::string>::Failure(plain.error());
    return std::string(plain->begin(), plain->end());
}

namespace {

// Holds the whole file in memory and writes only after the conversion has succeeded, so a failed
// read or unpack leaves the target as it was. A failed write returns false without a warning from
// here.
bool Convert(const std::filesystem::path& from, const std::filesystem::path& to, bool compress) {
    const auto text = engine::Storage::ReadFile(from);
    if (!text) {
        QVDebug::LogWarning("Cannot read '" + from.string() + "' to convert it.");
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(text->data());
    const std::span<const std::uint8_t> bytes(data, text->size());
    std::vector<std::uint8_t> result;
    if (compress) {
        result = CompressionHelper::Compress(bytes);
    } else {
        auto plain = CompressionHelper::Decompress(bytes);
        if (!plain) {
            QVDebug::LogWarning("Cannot decompress '" + from.string() + "': " + plain.error());
            return false;
        }
        result = std::move(*plain);
    }
    return engine::Storage::WriteFileAtomic(
        to, std::string_view(reinterpret_cast<const char*>(result.data()), result.size()));
}

}  // namespace

bool CompressionHelper::CompressFile(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    return Convert(from, to, true);
}

bool CompressionHelper::DecompressFile(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    return Convert(from, to, false);
}

}  // namespace QV

#pragma once
// gzip (RFC 1952) through zlib, and the compressed save text: Base64 of a 4-byte
// little-endian length of the UTF-8 text followed by the gzip stream of that text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfResult.h"

namespace engine {

class GzipCodec {
public:
    // Texts larger than this are refused when decompressing, whatever length they claim.
    static constexpr std::size_t kMaxInflatedSize = std::size_t{256} << 20;

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);

    // Inflates one whole gzip stream; more than maxSize bytes of output is an error, as is
    // anything after the end of the stream.
    static DecodeResult<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> gzip,
                                                             std::size_t maxSize = kMaxInflatedSize);

    static std::string CompressText(std::string_view text);
    // The inflated size must equal the stored length exactly.
    static DecodeResult<std::string> DecompressText(std::string_view base64);
};

}  // namespace engine

#pragma once
// LZF compression of bytes, texts (Base64 of the compressed UTF-8) and files. Nothing in the
// game calls it; it is offered beside gzip for games that want a faster, lighter form.
//
// The stream is LZF's: a control byte below 32 starts a run of that many plus one literal
// bytes; any other starts a back reference of (control >> 5) + 2 bytes (7 meaning one more
// length byte follows) at an offset of ((control & 31) << 8) + the next byte + 1.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formats/NrbfResult.h"

namespace QV {

class CompressionHelper {
public:
    CompressionHelper() = delete;

    // Decompressed data larger than this is refused, whatever the stream claims.
    static constexpr std::size_t kMaxDecompressedSize = std::size_t{256} << 20;

    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // A reference before the start of the output, or a run past the end of the input, is an
    // error.
    static engine::DecodeResult<std::vector<std::uint8_t>> Decompress(
        std::span<const std::uint8_t> bytes);

    static std::string CompressString(std::string_view text);
    static engine::DecodeResult<std::string> DecompressString(std::string_view base64);

    // Writes the compressed or decompressed contents of one file to another (atomically);
    // false, with the reason logged, when it cannot.
    static bool CompressFile(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool DecompressFile(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace QV

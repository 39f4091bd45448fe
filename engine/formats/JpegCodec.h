#pragma once
// JPEG screenshots of saves: encoding an RGB frame (quality 75 by default) and decoding a
// file's bytes for the saves list.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/formats/NrbfResult.h"

namespace engine {

// Tightly packed 8-bit RGB, rows top to bottom.
struct JpegImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class JpegCodec {
public:
    static constexpr int kSaveQuality = 75;
    // Larger pictures are refused: screenshots are screen-sized, and a few hostile bytes
    // can claim any size.
    static constexpr int kMaxSide = 8192;
    static constexpr long kMaxPixels = 4096L * 4096L;

    static DecodeResult<std::vector<std::uint8_t>> Encode(const JpegImage& image, int quality = kSaveQuality);
    static DecodeResult<JpegImage> Decode(std::span<const std::uint8_t> jpeg);
};

}  // namespace engine

#pragma once
// PNG and JPEG files to pixels (through SDL2_image), and pixels to PNG. Pixels are RGBA, rows
// from the bottom, as textures keep them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

class ImageCodec {
public:
    ImageCodec() = delete;

    // False with a reason for bytes that are not a readable PNG or JPEG or claim too large a
    // size.
    static bool Decode(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error);
    // Reads an image file whole and decodes it; false with a reason ("cannot open" ...)
    // otherwise.
    static bool DecodeFile(const std::filesystem::path& file, DecodedImage& out, std::string& error);
    static std::vector<std::uint8_t> EncodePng(int width, int height,
                                               std::span<const Color32> pixels);
};

}  // namespace engine

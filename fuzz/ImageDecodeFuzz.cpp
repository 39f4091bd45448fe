// libFuzzer target for image files (resource textures, screenshots read back): any bytes must
// give an image or a refusal, within the size bound, never a crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    engine::DecodedImage image;
    std::string error;
    if (engine::ImageCodec::Decode(bytes, image, error)) {
        // What decodes must encode again.
        if (engine::ImageCodec::EncodePng(image.width, image.height, image.pixels).empty())
            __builtin_trap();
    }
    engine::Texture2D texture;
    texture.LoadImage(bytes);
    return 0;
}

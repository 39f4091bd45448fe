/*
 * Converts packed RGB pictures to JPEG bytes and back through the TurboJPEG API. Each direction
 * validates its input, opens a library handle owned by a Handle, makes the library calls and
 * returns either the data or a failure carrying the library's message. Decoding reads the header
 * first, so the size limits apply before pixel memory is allocated.
 */
#include "engine/formats/JpegCodec.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace engine {

namespace {

struct HandleCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Copies the message into a string, so it outlives the handle it came from.
std::string Why(void* handle) { return tjGetErrorStr2(handle); }

}  // namespace

DecodeResult<std::vector<std::uint8_t>> JpegCodec::Encode(const JpegImage& image, int quality) {
    using Result = DecodeResult<std::vector<std::uint8_t>>;
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide) {
        return Result::Failure("JPEG: bad picture size " + std::to_string(image.width) + "x" + std::to_string(image.height));
    }
    // The library is given no buffer length, so a short vector would make it read past the end.
    // Three bytes per pixel without row padding also matches the pitch of 0 passed below.
    if (image.rgb.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        return Result::Failure("JPEG: pixel data does not match the picture size");
    }
    if (quality < 1 || quality > 100) return Result::Failure("JPEG: quality must be 1 to 100");
    Handle handle(tjInitCompress());
    if (!handle) return Result::Failure("JPEG: cannot start the encoder");
    // Starting from null lets the library allocate the output itself, which is why it is released
    // with tjFree and not delete.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle.get(), image.rgb.data(), image.width, 0, image.height, TJPF_RGB, &buffer, &size,
                               TJSAMP_420, quality, 0);
    if (rc != 0) {
        std::string why = Why(handle.get());
        tjFree(buffer);
        return Result::Failure("JPEG: " + why);
    }
    std::vector<std::uint8_t> out(buffer, buffer + size);
    tjFree(buffer);
    return out;
}

DecodeResult<JpegImage> JpegCodec::Decode(std::span<const std::uint8_t> jpeg) {
    using Result = DecodeResult<JpegImage>;
    if (jpeg.empty()) return Result::Failure("JPEG: no data");
    Handle handle(tjInitDecompress());
    if (!handle) return Result::Failure("JPEG: cannot start the decoder");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
                            &subsampling, &colorspace) != 0) {
        return Result::Failure("JPEG: " + Why(handle.get()));
    }
    // Both limits are needed: 8192x2048 is exactly kMaxPixels and passes, while 8192x8192 passes
    // the side check but has four times too many pixels.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long>(width) * height > kMaxPixels) {
        return Result::Failure("JPEG: picture size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    }
    JpegImage image;
    image.width = width;
    image.height = height;
    // The library writes height rows of width * 3 bytes, so the buffer must have its full size
    // before the call.
    image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    if (tjDecompress2(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), image.rgb.data(), width, 0,
                      height, TJPF_RGB, 0) != 0) {
        // Warnings (a truncated file still gives a picture) are failures here: a half-drawn
        // screenshot is worse than none.
        return Result::Failure("JPEG: " + Why(handle.get()));
    }
    return image;
}

}  // namespace engine

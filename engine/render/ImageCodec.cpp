#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Lets each early return in Decode and EncodePng release its surfaces.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL write stream into a byte vector.
size_t WriteToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    // EncodePng stores the address of its result vector in data1, so that vector must outlive the
    // stream.
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of items written, not bytes; returning count reports a complete
    // write.
    return count;
}
Sint64 VectorSize(SDL_RWops* rw) {
    return static_cast<Sint64>(
        static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// The stream can only append, so a seek moves nothing and reports the end. That is enough for a
// writer that goes strictly forward.
Sint64 VectorSeek(SDL_RWops* rw, Sint64, int) {
    return VectorSize(rw);
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Frees the stream structure alone; the vector belongs to EncodePng.
int CloseVectorStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool ImageCodec::Decode(std::span<const std::uint8_t> bytes, DecodedImage& out,
                        std::string& error) {
    if (bytes.empty()) {
        error = "no image data";
        return false;
    }
    // Only the formats games ship: SDL2_image's other readers (SVG, XCF ...) are not trusted
    // with outside bytes.
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool png =
        bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin());
    const bool jpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (!png && !jpeg) {
        error = "not a PNG or JPEG image";
        return false;
    }
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "image file too large";
        return false;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until it is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The format's own reader: the generic one would try every reader it has in turn.
    SurfacePtr loaded(png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw));
    // The loaders leave the stream open. Closing it before looking at the result covers success
    // and failure alike.
    SDL_RWclose(rw);
    if (!loaded) {
        error = std::string("not a readable image (") + IMG_GetError() + ")";
        return false;
    }
    // Checked before converting, so an oversized image does not cost a second allocation.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > Texture::kMaxSide ||
        loaded->h > Texture::kMaxSide) {
        error = "image size " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                " is out of range";
        return false;
    }
    // Most images load as RGBA already: converting those would only copy them.
    SurfacePtr converted;
    SDL_Surface* rgba = loaded.get();
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which the cast to Color32 below
    // relies on.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            error = SDL_GetError();
            return false;
        }
        rgba = converted.get();
    }
    // All failure returns lie above, so a failed Decode leaves out as it was.
    out.width = rgba->w;
    out.height = rgba->h;
    // Rows are appended, not copied over a cleared grid: the pixels are written once.
    out.pixels.clear();
    out.pixels.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    SDL_LockSurface(rgba);
    // Images are stored top row first; textures keep the bottom row first.
    for (int y = out.height - 1; y >= 0; --y) {
        // Rows are located by pitch in bytes, since a surface may pad them beyond the width.
        const auto* row = reinterpret_cast<const Color32*>(
            static_cast<const std::uint8_t*>(rgba->pixels) +
            static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch));
        out.pixels.insert(out.pixels.end(), row, row + out.width);
    }
    SDL_UnlockSurface(rgba);
    return true;
}

bool ImageCodec::DecodeFile(const std::filesystem::path& file, DecodedImage& out,
                            std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open";
        return false;
    }
    // One read of the known size: a scene's images are large, and this is the frame that
    // opens the scene. A folder or a device can claim any size; no image file is near this.
    constexpr std::streamoff kMaxFileSize = std::streamoff(1) << 28;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileSize) {
        error = "not an image file of a readable size";
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read";
        return false;
    }
    return Decode(bytes, out, error);
}

std::vector<std::uint8_t> ImageCodec::EncodePng(int width, int height,
                                                std::span<const Color32> pixels) {
    std::vector<std::uint8_t> out;
    // Too few pixels yield an empty result; surplus ones are ignored.
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return out;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return out;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height; ++y) {
        // With height 3, the bottom row y = 0 goes to surface row 2 and y = 2 goes to row 0.
        auto* dst = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<size_t>(height - 1 - y) * static_cast<size_t>(surface->pitch);
        std::memcpy(dst, &pixels[static_cast<size_t>(y) * static_cast<size_t>(width)],
                    static_cast<size_t>(width) * sizeof(Color32));
    }
    SDL_UnlockSurface(surface.get());
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return out;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = VectorSize;
    rw->seek = VectorSeek;
    rw->read = NoRead;
    rw->write = WriteToVector;
    rw->close = CloseVectorStream;
    rw->hidden.unknown.data1 = &out;
    // The final 1 makes SDL_image close the stream, so it is not freed here. A failed save may
    // leave partial bytes, and clearing them keeps empty as the sign of failure.
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) out.clear();
    return out;
}

}  // namespace engine

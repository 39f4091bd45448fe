/*
 * Keeps a texture's pixels in one row-major grid of Color32, bottom row first, and moves them
 * between callers, image bytes and drawn frames. Writers check their arguments, then change the
 * grid through MutablePixels; loading replaces the grid as a whole through Allocate or Adopt,
 * which can refuse a size. JPEG data is handled top row first, so both JPEG paths flip the rows,
 * while the other paths copy them in order. Failed loads are logged and reported as false or null.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/formats/JpegCodec.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImagePreloader.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// The 16 colours must match the 4x4 size: SetPixels32 refuses any other count and its result is
// not checked here, so changing one number alone would leave the texture transparent.
std::unique_ptr<Texture2D> SolidTexture(const char* name, Color32 c) {
    auto t = std::make_unique<Texture2D>(4, 4);
    t->name = name;
    std::vector<Color32> pixels(16, c);
    t->SetPixels32(pixels);
    return t;
}

// The size test comes first so that inputs under three bytes are never indexed; they count as not
// JPEG and go to the general decoder.
bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : format_(format), mipChain_(mipChain), linear_(linear) {
    // A refused size falls back to 0x0, so the constructor still yields a usable, empty texture.
    if (!Allocate(width, height)) Allocate(0, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    return PixelAt(x, y).ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside the grid are dropped silently, so callers may draw over the edges; on an
    // empty texture every write is dropped.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    MutablePixels()[static_cast<size_t>(y) * static_cast<size_t>(width()) +
                    static_cast<size_t>(x)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels().size());
    for (const Color32& c : pixels()) out.push_back(c.ToColor());
    return out;
}

bool Texture2D::GetPixels(int x, int y, int w, int h, std::vector<Color>& out) const {
    // Checked before out is cleared, so a refused call leaves the caller's vector as it was. With
    // a width of 4, x = 3 and w = 1 passes, while w = 2 gives 5 > 4 and fails. A block of zero
    // size is accepted and returns an empty vector.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width() || y + h > height()) return false;
    out.clear();
    out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) out.push_back(PixelAt(col, row).ToColor());
    }
    return true;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
    return SetPixels(0, 0, width(), height(), colors);
}

bool Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> colors) {
    // All checks come before the first write, so a refused block changes no pixel. The
    // whole-texture overload relies on this count check too.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width() || y + h > height() ||
        colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        return false;
    }
    auto& px = MutablePixels();
    size_t i = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // Row times texture width plus column: in a texture 8 wide, row 2 and column 3 is
            // index 19. The colours are packed by block width instead, hence the separate counter
            // i.
            px[static_cast<size_t>(row) * static_cast<size_t>(width()) + static_cast<size_t>(col)] =
                Color32(colors[i++]);
        }
    }
    return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    // std::copy does not check its destination, so this test is what keeps it inside the grid.
    if (colors.size() != pixels().size()) return false;
    std::copy(colors.begin(), colors.end(), MutablePixels().begin());
    return true;
}

// Both flags are ignored; marking the texture as changed is the whole effect.
void Texture2D::Apply(bool, bool) {
    Touch();
}

bool Texture2D::Reinitialize(int w, int h) {
    // Format, mipmap and linear flags keep their values; only the grid is replaced.
    return Allocate(w, h);
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool) {
    // Whole pixels: the source corner is rounded down and the size cut off.
    const int sx = static_cast<int>(std::floor(source.x));
    const int sy = static_cast<int>(std::floor(source.y));
    const int sw = static_cast<int>(source.width);
    const int sh = static_cast<int>(source.height);
    int imageWidth = 0;
    int imageHeight = 0;
    const std::vector<Color32>* image = nullptr;
    // An active render texture takes precedence over the last frame, even when both exist.
    if (RenderTexture* rt = RenderTexture::active()) {
        imageWidth = rt->width();
        imageHeight = rt->height();
        image = &rt->pixels();
    } else if (const FrameImage* frame = FrameCapture::LastFrame()) {
        imageWidth = frame->width;
        imageHeight = frame->height;
        image = &frame->pixels;
    }
    if (!image) {
        Log::Warning("ReadPixels: there is no frame to read from", this);
        return;
    }
    auto& px = MutablePixels();
    for (int row = 0; row < sh; ++row) {
        const int srcY = sy + row;
        const int dstY = destY + row;
        if (srcY < 0 || srcY >= imageHeight || dstY < 0 || dstY >= height()) continue;
        for (int col = 0; col < sw; ++col) {
            const int srcX = sx + col;
            const int dstX = destX + col;
            // Clipped pixels are skipped without shifting the rest. With source.x = -1.5, width
            // 3.9 and destX = 0, sx is -2 and sw is 3: columns 0 and 1 fall outside, and column 2
            // copies source pixel 0 to x = 2.
            if (srcX < 0 || srcX >= imageWidth || dstX < 0 || dstX >= width()) continue;
            px[static_cast<size_t>(dstY) * static_cast<size_t>(width()) +
               static_cast<size_t>(dstX)] =
                (*image)[static_cast<size_t>(srcY) * static_cast<size_t>(imageWidth) +
                         static_cast<size_t>(srcX)];
        }
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (IsJpeg(bytes)) {
        auto decoded = JpegCodec::Decode(bytes);
        if (!decoded.ok()) {
            Log::Warning("LoadImage: " + decoded.error(), this);
            return false;
        }
        const JpegImage& jpeg = decoded.value();
        if (!Allocate(jpeg.width, jpeg.height)) return false;
        auto& px = MutablePixels();
        for (int y = 0; y < jpeg.height; ++y) {
            for (int x = 0; x < jpeg.width; ++x) {
                // Flips the rows, three bytes a pixel: in a 2x3 image, x = 1, y = 0 reads from
                // byte (2 * 2 + 1) * 3 = 15, the last pixel of the data.
                const size_t s =
                    (static_cast<size_t>(jpeg.height - 1 - y) * static_cast<size_t>(jpeg.width) +
                     static_cast<size_t>(x)) *
                    3;
                px[static_cast<size_t>(y) * static_cast<size_t>(jpeg.width) +
                   static_cast<size_t>(x)] =
                    Color32(jpeg.rgb[s], jpeg.rgb[s + 1], jpeg.rgb[s + 2], 255);
            }
        }
        format_ = TextureFormat::RGB24;
        return true;
    }
    DecodedImage image;
    std::string error;
    if (!ImageCodec::Decode(bytes, image, error)) {
        Log::Warning("LoadImage: " + error, this);
        return false;
    }
    // The decoded grid is taken over without a flip, and the format changes only once it has been
    // accepted.
    if (!Adopt(image.width, image.height, std::move(image.pixels))) return false;
    format_ = TextureFormat::RGBA32;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return ImageCodec::EncodePng(width(), height(), pixels());
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    JpegImage image;
    image.width = width();
    image.height = height();
    image.rgb.resize(static_cast<size_t>(width()) * static_cast<size_t>(height()) * 3);
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const Color32 c = pixels()[static_cast<size_t>(y) * static_cast<size_t>(width()) +
                                       static_cast<size_t>(x)];
            // The reverse of the flip in LoadImage, so a texture encoded and loaded again stays
            // upright. Alpha is not written.
            const size_t d = (static_cast<size_t>(height() - 1 - y) * static_cast<size_t>(width()) +
                              static_cast<size_t>(x)) *
                             3;
            image.rgb[d] = c.r;
            image.rgb[d + 1] = c.g;
            image.rgb[d + 2] = c.b;
        }
    }
    // Out-of-range qualities are pulled in, 0 to 1 and 250 to 100. An encoder failure gives an
    // empty vector and no log entry.
    auto encoded = JpegCodec::Encode(image, std::clamp(quality, 1, 100));
    if (!encoded.ok()) return {};
    return std::move(encoded.value());
}

Texture2D* Texture2D::whiteTexture() {
    // Built on the first call and kept until the program ends. Callers share this one object and
    // must not delete it; a pixel written to it shows up for all of them.
    static const std::unique_ptr<Texture2D> t = SolidTexture("White", {255, 255, 255, 255});
    return t.get();
}

Texture2D* Texture2D::blackTexture() {
    static const std::unique_ptr<Texture2D> t = SolidTexture("Black", {0, 0, 0, 255});
    return t.get();
}

std::unique_ptr<Texture2D> Texture2D::LoadFromFile(const std::filesystem::path& file) {
    DecodedImage image;
    std::optional<DecodedImage> preloaded;
    // An image decoded ahead of time is used if the preloader hands one over; otherwise the file
    // is decoded here, on the calling thread.
    if (ImagePreloader* preloader = ImagePreloader::Current()) preloaded = preloader->Take(file);
    if (preloaded) {
        image = std::move(*preloaded);
    } else if (std::string error; !ImageCodec::DecodeFile(file, image, error)) {
        Log::Error(file.string() + ": " + error);
        return nullptr;
    }
    // Only the pixels are moved out, so width and height can still be used in the message below.
    auto texture = FromPixels(image.width, image.height, std::move(image.pixels));
    if (!texture) {
        Log::Error(file.string() + ": image size " + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + " is out of range");
        return nullptr;
    }
    // Named after the file without folder or last extension: ui/button.png becomes button.
    texture->name = file.stem().string();
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::FromPixels(int width, int height, std::vector<Color32> pixels) {
    // The pixels become the texture's own: a grid cleared first would cost a scene's opening
    // frame megabytes of page faults and zeroes for nothing.
    auto texture = std::make_unique<Texture2D>();
    if (!texture->Adopt(width, height, std::move(pixels))) return nullptr;
    return texture;
}

}  // namespace engine

/*
 * Holds a texture's pixel grid and answers reads from it. Allocate and Adopt set the size and the
 * pixels together and move the version on. SampleBilinear blends four PixelAt reads, and each read
 * passes through WrapCoordinate, so the wrap mode also decides what is blended in at the borders.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Vector2 Texture::texelSize() const {
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
            height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

bool Texture::Allocate(int width, int height, Color32 fill) {
    // Zero is accepted and leaves an empty grid, which both read methods answer with a clear
    // colour.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    ++version_;
    return true;
}

bool Texture::Adopt(int width, int height, std::vector<Color32>&& pixels) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    ++version_;
    return true;
}

// Needs size above 0, since it divides by it; PixelAt checks that first.
int Texture::WrapCoordinate(int c, int size) const {
    switch (wrapMode) {
        case TextureWrapMode::Repeat: {
            const int m = c % size;
            // The remainder keeps the sign of c: with size 4, -1 gives -1 and becomes 3.
            return m < 0 ? m + size : m;
        }
        case TextureWrapMode::Mirror: {
            const int period = 2 * size;
            int m = c % period;
            if (m < 0) m += period;
            // With size 4 the period is 8: 4 maps to 3 and -1 to 7, then 0, so edge texels appear
            // twice in a row.
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::MirrorOnce:
            c = c < 0 ? -c - 1 : c;
            return std::min(c, size - 1);
        case TextureWrapMode::Clamp:
        default:
            return std::clamp(c, 0, size - 1);
    }
}

Color32 Texture::PixelAt(int x, int y) const {
    if (width_ <= 0 || height_ <= 0) return {};
    x = WrapCoordinate(x, width_);
    y = WrapCoordinate(y, height_);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture::SampleBilinear(float u, float v) const {
    if (width_ <= 0 || height_ <= 0 || !std::isfinite(u) || !std::isfinite(v))
        return Color::clear();
    // Texel centres sit at half coordinates.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Floor, not a cast, keeps tx within 0..1 below zero: width 4 and u = 0 give fx = -0.5, x0 =
    // -1, tx = 0.5.
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    // Converting a float beyond int's range is undefined, and the bound leaves room for x0 + 1.
    const int x0 = static_cast<int>(std::clamp(x0f, -1.0e6f, 1.0e6f));
    const int y0 = static_cast<int>(std::clamp(y0f, -1.0e6f, 1.0e6f));
    const Color c00 = PixelAt(x0, y0).ToColor();
    const Color c10 = PixelAt(x0 + 1, y0).ToColor();
    const Color c01 = PixelAt(x0, y0 + 1).ToColor();
    const Color c11 = PixelAt(x0 + 1, y0 + 1).ToColor();
    const Color bottom = c00 * (1.0f - tx) + c10 * tx;
    const Color top = c01 * (1.0f - tx) + c11 * tx;
    return bottom * (1.0f - ty) + top * ty;
}

}  // namespace engine

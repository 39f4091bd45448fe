#pragma once
// Base of every image the drawing backends can sample: a grid of RGBA pixels with the first
// row at the bottom, a filter mode and a wrap mode. Every change of pixels moves the version
// on, so that backends know when to upload again.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Color32.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
QV_ENUM_TABLE(FilterMode, {FilterMode::Point, "Point"}, {FilterMode::Bilinear, "Bilinear"},
              {FilterMode::Trilinear, "Trilinear"})

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
QV_ENUM_TABLE(TextureWrapMode, {TextureWrapMode::Repeat, "Repeat"},
              {TextureWrapMode::Clamp, "Clamp"}, {TextureWrapMode::Mirror, "Mirror"},
              {TextureWrapMode::MirrorOnce, "MirrorOnce"})

class Texture : public Object {
public:
    // Larger images are refused: a few hostile bytes in a file can claim any size.
    static constexpr int kMaxSide = 8192;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const;

    // Row by row from the bottom; width() * height() entries.
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::uint64_t version() const { return version_; }

    // The pixel at (x, y) with the wrap mode applied; clear for an empty texture.
    Color32 PixelAt(int x, int y) const;
    // Bilinear sample at texture coordinates (0..1, origin bottom left).
    Color SampleBilinear(float u, float v) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(filterMode);
        QV_FIELD(wrapMode);
    }

protected:
    // Resizes the grid (clearing it) when the size is valid; false otherwise.
    bool Allocate(int width, int height, Color32 fill = {});
    // Takes a grid filled elsewhere (rows from the bottom) as this texture's own, without
    // clearing one first; false (texture unchanged) for a size out of range or a grid of
    // another size.
    bool Adopt(int width, int height, std::vector<Color32>&& pixels);
    std::vector<Color32>& MutablePixels() {
        ++version_;
        return pixels_;
    }
    void Touch() { ++version_; }

private:
    int WrapCoordinate(int c, int size) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine

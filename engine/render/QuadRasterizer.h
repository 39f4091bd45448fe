#pragma once
// Fills turned or skewed quads into an RGBA image, textured or plain, blended over what is
// there. SDL2's own geometry path is not used for them: its software triangles lose precision
// on large textured triangles (frames drawn in stripes) and then read outside the texture.
// Here every corner must be finite, the covered area is found in doubles and cut to the clip
// before any pixel is visited, and every texel read is clamped or wrapped into the texture,
// so no geometry (huge, degenerate, or from a camera mid-blend) reads or writes out of bounds.

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/render/Color32.h"

namespace engine {

// A grid of texels read by the rasterizer; row 0 is where texture coordinate v = 0 lies.
struct TexelGrid {
    const Color32* texels = nullptr;
    int width = 0;
    int height = 0;
    int rowStride = 0;  // texels from one row to the next
    bool bilinear = true;
    bool repeat = false;  // wrap coordinates outside 0..1 (else clamp to the edge texels)
};

// The image drawn into: top row first, rows pitchBytes apart.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitchBytes = 0;
};

// Integer pixel bounds: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

class QuadRasterizer {
public:
    // Corners in frame pixels (Y from the top), in order around the quad, each with its
    // texture coordinate; a null grid fills with the tint. Quads with a corner that is not a
    // finite number, or with no area, draw nothing.
    static void Fill(const PixelTarget& target, const PixelBox& clip,
                     const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                     const TexelGrid* grid, Color32 tint);

    // True when every corner is a finite number.
    static bool Finite(const std::array<Vector2, 4>& corners);

private:
    struct Corner {
        double x, y, u, v;
    };
    static void FillTriangle(const PixelTarget& target, const PixelBox& clip, Corner a, Corner b,
                             Corner c, const TexelGrid* grid, Color32 tint);
    static Color32 Sample(const TexelGrid& grid, double u, double v);
    static void Blend(std::uint8_t* dst, Color32 src);
};

}  // namespace engine

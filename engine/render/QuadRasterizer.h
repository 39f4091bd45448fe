#pragma once
// Fills turned, skewed and mirrored quads into the frame, textured or plain, blended over what
// is there. SDL2's own geometry path is not used for them: its software triangles lose
// precision on large textured triangles (frames drawn in stripes) and then read outside the
// texture. Here every corner must be finite, and each row's run of covered pixels is found
// from the edges in doubles, cut to the clip and checked against the exact edge test at its
// ends, so no geometry (huge, degenerate, or from a camera mid-blend) reads or writes out of
// bounds. Along a run the texture coordinates are stepped in fixed point from an exact start,
// and every texel read is clamped or wrapped into the texture.

#include <array>
#include <cstdint>

#include "engine/math/MathTypes.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelFormat.h"

namespace engine {

// A grid of texels read by the rasterizer, in the frame's pixel order; row 0 is where texture
// coordinate v = 0 lies.
struct TexelGrid {
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    int rowStride = 0;  // texels from one row to the next (negative: rows run upwards)
    bool bilinear = true;
    bool repeat = false;  // wrap coordinates outside 0..1 (else clamp to the edge texels)
};

// The image drawn into: top row first, rows pitchBytes apart.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitchBytes = 0;
    PixelOrder order = PixelOrder::RGBA;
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
    // The same fill for a quad that is upright but for a slight turn: it covers the upright
    // rectangle from corner 0 to corner 2 (either may be the left or the top one), without
    // edge tests, textured as the quad itself is.
    static void FillUpright(const PixelTarget& target, const PixelBox& clip,
                            const std::array<Vector2, 4>& corners,
                            const std::array<Vector2, 4>& uv, const TexelGrid* grid,
                            Color32 tint);

    // True when every corner is a finite number.
    static bool Finite(const std::array<Vector2, 4>& corners);
};

}  // namespace engine

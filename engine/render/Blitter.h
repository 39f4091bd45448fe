#pragma once
// Upright copies and fills into the frame, pixel for pixel as SDL2's software renderer makes
// them (its rectangles, clipping, nearest and linear scaling, and the blend and tint rounding
// of its blitters), so that frames look as they always have while drawing several times
// faster and allocating nothing once warm. Images are read in the frame's pixel order.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/QuadRasterizer.h"

namespace engine {

// A rectangle of whole pixels, as SDL keeps them.
struct IntRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// An image to copy from: rows top first, in the frame's pixel order.
struct BlitImage {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from one row to the next
    // Every alpha is 255: copies need not blend.
    bool opaque = false;
    // Blended as SDL blends an image whose format differs from the frame's (text lines).
    bool foreign = false;
    // Who the pixels are and which version of them, so that stretched copies can be kept
    // from frame to frame; 0 keeps none.
    std::uint64_t id = 0;
    std::uint64_t version = 0;
};

class Blitter {
public:
    // Fills the rectangle (cut to the clip) with the colour, blended by its alpha.
    static void Fill(const PixelTarget& target, const PixelBox& clip, IntRect r,
                     std::uint32_t colour);
    // Sets the rectangle (cut to the clip) to the colour.
    static void Set(const PixelTarget& target, const PixelBox& clip, IntRect r,
                    std::uint32_t colour);

    // Copies the image's rectangle `from` onto the frame's rectangle `to`, scaled when their
    // sizes differ, tinted (0xffffffff: no tint) and blended by the image's alpha.
    void Copy(const PixelTarget& target, const PixelBox& clip, const BlitImage& image,
              IntRect from, IntRect to, bool linear, std::uint32_t tint);

    // Stretches the image's rectangle over a w x h grid with linear filtering, as SDL's
    // SDL_SoftStretchLinear does. Exposed for tests.
    static void StretchLinear(const BlitImage& image, IntRect from, std::uint32_t* out, int w,
                              int h);

    // Stretched copies are kept while they keep being drawn: this drops the ones not drawn
    // since the last call. Forget drops them all (the images' pixels changed their order).
    void Sweep();
    void Forget();

private:
    void CopyUnscaled(const PixelTarget& target, const PixelBox& clip, const BlitImage& image,
                      IntRect from, IntRect to, std::uint32_t tint);
    void CopyScaledInside(const PixelTarget& target, const PixelBox& clip,
                          const BlitImage& image, IntRect from, IntRect to, bool linear,
                          std::uint32_t tint);
    void CopyScaledThroughGrid(const PixelTarget& target, const PixelBox& clip,
                               const BlitImage& image, IntRect from, IntRect to, bool linear,
                               std::uint32_t tint);
    // The window of the w x h linear stretch of the image's rectangle, kept when it can be.
    BlitImage Stretched(const BlitImage& image, IntRect from, int w, int h, IntRect window);

    struct StretchKey {
        std::uint64_t id, version;
        int fx, fy, fw, fh, w, h, wx, wy, ww, wh;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchHash {
        size_t operator()(const StretchKey& k) const;
    };
    struct Kept {
        std::vector<std::uint32_t> pixels;
        std::uint64_t sweep = 0;
    };

    std::vector<std::uint32_t> grid_;  // a stretched image made afresh, kept for its memory
    std::vector<int> columns_;         // its source columns and weights
    std::unordered_map<StretchKey, Kept, StretchHash> kept_;
    size_t keptPixels_ = 0;
    std::uint64_t sweeps_ = 0;
};

}  // namespace engine

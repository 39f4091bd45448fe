#pragma once
// Conversions between gamma (sRGB) and linear colour space, as screen grabs need when the
// game keeps its textures linear.

#include "engine/math/Color.h"
#include "engine/render/Color32.h"

namespace engine {

class ColorSpace {
public:
    ColorSpace() = delete;

    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
    // Red, green and blue are converted; alpha is kept.
    static Color ToLinear(const Color& c);
    static Color ToGamma(const Color& c);
    static Color32 ToLinear(Color32 c);
};

}  // namespace engine

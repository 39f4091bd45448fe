/*
 * Converts colours between gamma and linear space with the two-piece sRGB curve: a straight line
 * near black, a power above it. The float overloads call the scalar functions per channel, while
 * the byte overload looks up results of the same function.
 */
#include "engine/render/ColorSpace.h"

#include <array>
#include <cmath>

namespace engine {

float ColorSpace::GammaToLinearSpace(float v) {
    if (v <= 0.04045f) return v / 12.92f;
    return std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float ColorSpace::LinearToGammaSpace(float v) {
    if (v <= 0.0031308f) return v * 12.92f;
    return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

Color ColorSpace::ToLinear(const Color& c) {
    return {GammaToLinearSpace(c.r), GammaToLinearSpace(c.g), GammaToLinearSpace(c.b), c.a};
}

Color ColorSpace::ToGamma(const Color& c) {
    return {LinearToGammaSpace(c.r), LinearToGammaSpace(c.g), LinearToGammaSpace(c.b), c.a};
}

Color32 ColorSpace::ToLinear(Color32 c) {
    // A whole screen is converted at once: one table instead of a power per channel.
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> t{};
        // Filled once, on the first call. Entry 128 is 55: 128 / 255 is 0.502, which is 0.216 in
        // linear space.
        for (int i = 0; i < 256; ++i) {
            t[static_cast<size_t>(i)] =
                Color32::ToByte(GammaToLinearSpace(static_cast<float>(i) / 255.0f));
        }
        return t;
    }();
    return {table[c.r], table[c.g], table[c.b], c.a};
}

}  // namespace engine

#pragma once
// Screen-shape arithmetic shared by the aspect components.

#include <algorithm>
#include <cmath>

namespace Game {

// Nearest integer, halves to even (the default rounding mode).
inline int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Whether two ratios are equal within float precision.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 1.17549435e-38f * 8.0f);
}

}  // namespace Game

/*
 * Compares, clamps, steps and rounds single floats.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000. The denormal floor keeps it
    // above zero, so 0 equals 0 under the strict comparison below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

float Mathf::Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshoot: from 9 toward 10 by 3 gives 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

int Mathf::RoundToInt(float value) {
    // nearbyint follows the current rounding mode, which is round-half-even by default.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace engine

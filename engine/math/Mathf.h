#pragma once
// Float helpers with the engine's own tolerances.

#include <limits>

namespace engine {

class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Equal within a millionth of the larger magnitude (and a few denormals near zero).
    static bool Approximately(float a, float b);
    static float Clamp01(float value);
    // At most maxDelta closer to target; never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // Banker's rounding: halves go to the even integer.
    static int RoundToInt(float value);
};

}  // namespace engine

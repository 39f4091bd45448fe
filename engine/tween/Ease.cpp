/*
 * Evaluates any easing curve from a small set of "in" functions. Evaluate splits the enum value
 * into a curve family and a direction, then Shape derives the out and in-out forms by mirroring
 * the family's "in" function. Everything here is stateless.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas in a row; n equals d squared, so the first reaches exactly 1 at t = 1 / d. Each
// later one is shifted to its own centre and dips to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out from one "in" curve.
template <class In>
float Shape(int kind, float t, In in) {
    switch (kind) {
        case 0:
            return in(t);
        case 1:
            return 1.0f - in(1.0f - t);
        default:
            // Two half-size copies meet at 0.5: for the quadratic, t = 0.25 gives 0.125 and t =
            // 0.75 gives 0.875.
            return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // A NaN or infinite t counts as finished.
    t = std::clamp(std::isfinite(t) ? t : 1.0f, 0.0f, 1.0f);
    if (ease == Ease::Linear) return t;
    // OutCubic is 8, so index 7 gives family 2 (cubic) and kind 1 (out).
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3;
    const int kind = index % 3;  // in, out, in-out
    switch (family) {
        case 0:
            return Shape(kind, t, [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
        case 1:
            return Shape(kind, t, [](float x) { return x * x; });
        case 2:
            return Shape(kind, t, [](float x) { return x * x * x; });
        case 3:
            return Shape(kind, t, [](float x) { return x * x * x * x; });
        case 4:
            return Shape(kind, t, [](float x) {
                // The power alone would give about 0.001 at 0, so the start is pinned to 0.
                return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f);
            });
        case 5:
            return Shape(kind, t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
        case 6:
            return Shape(kind, t, [](float x) {
                if (x <= 0.0f || x >= 1.0f) return x;
                return -std::pow(2.0f, 10.0f * x - 10.0f) *
                       std::sin((x * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
            });
        case 7:
            return Shape(kind, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
        default:
            return t;
    }
}

}  // namespace engine

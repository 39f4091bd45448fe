/*
 * Builds, measures and blends rotations. RotateTowards turns a limit in degrees into a fraction of
 * Angle and hands it to SlerpUnclamped. Since q and -q are the same rotation, the measuring and
 * blending code allows for either sign.
 */
#include "engine/math/QuaternionMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    // Written as a negation so that a NaN length also yields the identity.
    if (!(length > 1e-6f)) return Identity();
    const Vector3 f = forward / length;
    Vector3 u = up;
    // An up along the forward has no plane to work in: pick any perpendicular one.
    if (glm::length(glm::cross(u, f)) < 1e-6f) {
        // World up serves unless the forward is almost vertical, when +Z does. A zero up comes
        // here too, as its cross product is zero.
        u = std::fabs(f.y) < 0.999f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        if (glm::length(glm::cross(u, f)) < 1e-6f) u = Vector3(1, 0, 0);
    }
    return glm::normalize(glm::quatLookAtLH(f, u));
}

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Dots above 0.999999, or angles under about 0.16 degrees, count as no turn.
    return d > 0.999999f ? 0.0f : glm::degrees(std::acos(d) * 2.0f);
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to,
                                         float maxDegrees) {
    const float angle = Angle(from, to);
    // Snaps to the target and avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A negative dot means b lies on the longer arc; its negation is the same rotation on the
    // shorter one.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quaternion QuaternionMath::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion target = b;
    float cosine = glm::dot(a, b);
    if (cosine < 0.0f) {
        target = -b;
        cosine = -cosine;
    }
    // For nearly equal rotations sin(theta) approaches zero, so a linear blend replaces the
    // division by it.
    if (cosine > 0.9995f) return glm::normalize(a * (1.0f - t) + target * t);
    const float theta = std::acos(std::min(cosine, 1.0f));
    const float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1.0f - t) * theta) / s) +
                          target * (std::sin(t * theta) / s));
}

}  // namespace engine

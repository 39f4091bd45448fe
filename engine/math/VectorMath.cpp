/*
 * Normalises, projects, measures and moves vectors, with an explicit result for inputs too short
 * to divide by. SignedAngle takes its size from Angle and adds only the sign.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Compared with a length, while kSqrEpsilon is compared with products of two lengths.
constexpr float kNormaliseEpsilon = 1e-5f;
constexpr float kSqrEpsilon = 1e-15f;
}  // namespace

Vector3 VectorMath::Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > kNormaliseEpsilon ? v / length : Vector3(0.0f);
}

Vector2 VectorMath::Normalized(const Vector2& v) {
    const float length = glm::length(v);
    return length > kNormaliseEpsilon ? v / length : Vector2(0.0f);
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqr = glm::dot(planeNormal, planeNormal);
    if (sqr < kSqrEpsilon) return v;
    // Dividing by the squared length allows a normal of any length: (1, 2, 0) against (0, 2, 0)
    // loses (0, 2, 0) and leaves (1, 0, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

float VectorMath::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kSqrEpsilon) return 0.0f;
    // Rounding can push the cosine of parallel vectors past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    const Vector3 c = glm::cross(from, to);
    // From +Z to +X the cross product is +Y, so about +Y the angle is +90. An axis at right angles
    // to the cross product leaves the angle positive.
    return glm::dot(axis, c) < 0.0f ? -angle : angle;
}

Vector3 VectorMath::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float sqr = glm::dot(d, d);
    // The zero test prevents 0 / 0 below. A negative maxDistance never snaps to the target; it
    // moves away from it.
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
    return current + d / std::sqrt(sqr) * maxDistance;
}

bool VectorMath::Approximately(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}

}  // namespace engine

#pragma once
// Vector operations in the engine's conventions (left-handed, +Y up, angles in degrees).

#include "engine/math/MathTypes.h"

namespace engine {

class VectorMath {
public:
    VectorMath() = delete;

    // Unit length, or zero for a vector too short to normalise.
    static Vector3 Normalized(const Vector3& v);
    static Vector2 Normalized(const Vector2& v);
    static float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
    static float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
    // v less its part along the plane's normal (v unchanged for a zero normal).
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // The unsigned angle between two directions, 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle with the sign of the turn about the axis (positive: clockwise seen from the
    // axis' tip in this left-handed space, so turning right about +Y is positive).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // Whether the two differ by less than the engine's vector tolerance (squared 1e-10).
    static bool Approximately(const Vector3& a, const Vector3& b);
};

}  // namespace engine

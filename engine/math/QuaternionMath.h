#pragma once
// Rotation helpers in the engine's conventions: +Z forward, +Y up, left-handed, degrees.

#include "engine/math/MathTypes.h"

namespace engine {

class QuaternionMath {
public:
    QuaternionMath() = delete;

    static Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
    // The rotation whose forward is `forward` and whose up is as near `up` as it can be; the
    // identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }
    // From `from` toward `to` by at most maxDegrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Normalised linear blend on the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
};

}  // namespace engine

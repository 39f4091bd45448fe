/*
 * Turns Euler angles into a quaternion and reads them back from its matrix. Both directions depend
 * on the same Y * X * Z order, so a change to one must be made in the other.
 */
#include "engine/math/MathTypes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

namespace {

// fmod keeps the sign, so -30 stays -30 and becomes 330.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a tiny negative can round up to exactly 360.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion QuaternionFromEuler(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerFromQuaternion(const Quaternion& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float m12 = m[2][1];
    // m12 is -sin(x); rounding can carry it just past 1, where asin would give NaN.
    const float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y;
    float z;
    // Both atan2 arguments share the factor cos(x), which cancels out until it nears zero at
    // gimbal lock.
    if (std::abs(m12) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine

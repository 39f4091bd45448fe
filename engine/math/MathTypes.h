#pragma once
// The engine's vector types, and the one Euler-angle convention shared by transforms and
// authored data: rotations apply about Z, then X, then Y (q = qY * qX * qZ), in degrees.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

// Euler angles in degrees (Z, then X, then Y) to a rotation.
Quaternion QuaternionFromEuler(Vector3 degrees);

// The inverse of QuaternionFromEuler; each angle in [0, 360). At gimbal lock (X at +-90)
// the whole turn about the vertical is put into Y and Z is 0.
Vector3 EulerFromQuaternion(const Quaternion& rotation);

}  // namespace engine

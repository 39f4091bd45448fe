/*
 * Answers ray, nearest-point and bounds queries for a sphere in world space. Each query first
 * derives the world centre and radius from the object's transform, so nothing is cached and a
 * moved or scaled object needs no update.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector3 SphereCollider::WorldCentre() const {
    return transform()->TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    // Absolute values let a mirrored axis count by its size: a scale of (1, -3, 2) triples the
    // radius.
    const Vector3 scale = glm::abs(transform()->lossyScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereCollider::Intersect(const Ray& worldRay) const {
    if (!transform()) return std::nullopt;
    const float r = WorldRadius();
    const Vector3 c = WorldCentre();
    const Vector3 toOrigin = worldRay.origin - c;
    const float b = glm::dot(toOrigin, worldRay.direction);
    const float q = glm::dot(toOrigin, toOrigin) - r * r;
    if (q <= 0.0f) return 0.0f;  // starts inside
    // Half-coefficient form of the quadratic, which needs a unit direction. From 5 units away
    // straight at a sphere of radius 2: b = -5, q = 21, the discriminant is 4 and the hit lies at
    // 5 - 2 = 3.
    const float discriminant = b * b - q;
    if (discriminant < 0.0f || b > 0.0f) return std::nullopt;
    return -b - std::sqrt(discriminant);
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const float r = WorldRadius();
    const Vector3 c = WorldCentre();
    const Vector3 d = point - c;
    const float length = glm::length(d);
    // Points inside are their own answer; this also keeps a zero length out of the division.
    if (length <= r) return point;
    return c + d * (r / length);
}

Bounds SphereCollider::bounds() const {
    const float r = WorldRadius();
    return Bounds(WorldCentre(), Vector3(2.0f * r));
}

}  // namespace engine

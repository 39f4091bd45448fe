/*
 * Answers ray, bounds and nearest-point queries from a world capsule built anew on each call, so a
 * changed field or transform needs no refresh.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include "engine/core/Transform.h"

namespace engine {

CapsuleGeometry CapsuleCollider::WorldCapsule() const {
    return CapsuleGeometry::Of(*transform(), center, radius, height, direction);
}

std::optional<float> CapsuleCollider::Intersect(const Ray& worldRay) const {
    if (!transform()) return std::nullopt;
    return WorldCapsule().Intersect(worldRay);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    const CapsuleGeometry capsule = WorldCapsule();
    const Vector3 axis = capsule.NearestOnSegment(point);
    const Vector3 d = point - axis;
    const float length = glm::length(d);
    // Points inside are their own answer. For a non-negative radius this also keeps zero out of
    // the division.
    if (length <= capsule.radius) return point;
    return axis + d * (capsule.radius / length);
}

Bounds CapsuleCollider::bounds() const {
    return WorldCapsule().bounds();
}

}  // namespace engine

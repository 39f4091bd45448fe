/*
 * Gives colliders their shared behaviour: a place in the ColliderRegistry while enabled, and ray
 * casts built on the shape's own Intersect.
 */
#include "engine/physics3d/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

void Collider::OnEnable() { ColliderRegistry::Add(this); }
void Collider::OnDisable() { ColliderRegistry::Remove(this); }

int Collider::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& worldRay, float maxDistance) const {
    const std::optional<float> distance = Intersect(worldRay);
    // A hit at exactly maxDistance still counts.
    if (!distance || *distance > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.point = worldRay.GetPoint(*distance);
    hit.distance = *distance;
    hit.collider = const_cast<Collider*>(this);
    return hit;
}

// The fallback for shapes without their own version; the answer lies on or in the bounds and may
// be off the shape.
Vector3 Collider::ClosestPoint(const Vector3& point) const {
    return bounds().ClosestPoint(point);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

}  // namespace engine

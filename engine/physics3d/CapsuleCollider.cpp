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

Bounds CapsuleCollider::bounds() const {
    return WorldCapsule().bounds();
}

}  // namespace engine

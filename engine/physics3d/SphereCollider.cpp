#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

std::optional<float> SphereCollider::Intersect(const Ray& worldRay) const {
    const Transform* t = transform();
    if (!t) return std::nullopt;
    const Vector3 scale = glm::abs(t->lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 c = t->TransformPoint(center);
    const Vector3 toOrigin = worldRay.origin - c;
    const float b = glm::dot(toOrigin, worldRay.direction);
    const float q = glm::dot(toOrigin, toOrigin) - r * r;
    if (q <= 0.0f) return 0.0f;  // starts inside
    const float discriminant = b * b - q;
    if (discriminant < 0.0f || b > 0.0f) return std::nullopt;
    return -b - std::sqrt(discriminant);
}

}  // namespace engine

#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// Slab test in the box's own space. The local ray is the world ray mapped linearly, so its
// parameter is still the distance along the (unit) world direction.
std::optional<float> BoxCollider::Intersect(const Ray& worldRay) const {
    const Transform* t = transform();
    if (!t) return std::nullopt;
    const glm::mat4 toLocal = t->worldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * glm::vec4(worldRay.origin, 1.0f)) - center;
    const Vector3 direction = Vector3(toLocal * glm::vec4(worldRay.direction, 0.0f));
    const Vector3 half = glm::abs(size) * 0.5f;
    float tMin = 0.0f;
    float tMax = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - origin[axis]) / direction[axis];
        float t2 = (half[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

// Clamped in the box's own space, where it is axis-aligned; the transform is affine, so the
// clamped point maps back onto the world box.
Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const Transform* t = transform();
    if (!t) return point;
    const Vector3 local = t->InverseTransformPoint(point) - center;
    const Vector3 half = glm::abs(size) * 0.5f;
    const Vector3 clamped = glm::clamp(local, -half, half);
    if (clamped == local) return point;
    return t->TransformPoint(center + clamped);
}

Bounds BoxCollider::bounds() const {
    const Transform* t = transform();
    const Vector3 half = size * 0.5f;
    Bounds b(t->TransformPoint(center - half), Vector3(0.0f));
    for (int i = 1; i < 8; ++i) {
        const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                             i & 4 ? half.z : -half.z);
        b.Encapsulate(t->TransformPoint(center + corner));
    }
    return b;
}

}  // namespace engine

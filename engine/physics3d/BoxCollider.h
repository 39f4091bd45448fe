/*
 * Holds a box as a centre and size in local space, reflects both fields, and overrides the
 * collider's ray, bounds and nearest-point queries.
 */
#pragma once
// An oriented box in its object's space.

#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    std::optional<float> Intersect(const Ray& worldRay) const override;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(center);
        QV_FIELD(size);
    }
};

}  // namespace engine

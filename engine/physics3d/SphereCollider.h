#pragma once
// A sphere around a point of its object; the radius scales with the largest axis of the object.

#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    std::optional<float> Intersect(const Ray& worldRay) const override;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    Vector3 WorldCentre() const;
    float WorldRadius() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(center);
        QV_FIELD(radius);
    }
};

}  // namespace engine

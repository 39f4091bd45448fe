#pragma once
// A capsule along one axis of its object (0 X, 1 Y, 2 Z): height end to end, spheres of
// `radius` at both ends.

#include "engine/physics3d/CapsuleGeometry.h"
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::optional<float> Intersect(const Ray& worldRay) const override;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    CapsuleGeometry WorldCapsule() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(center);
        QV_FIELD(radius);
        QV_FIELD(height);
        QV_FIELD(direction);
    }
};

}  // namespace engine

#pragma once
// A rectangle centred on the collider's offset.

#include <array>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LoopGeometry.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 point) const override;
    // The box's bounds first, then the exact test on one set of corners.
    bool OverlapCircle(Vector2 centre, float radius) const override;
    Bounds bounds() const override;
    // The corners in world space: rotation and scale of the object carry over exactly.
    std::array<Vector2, 4> WorldCorners() const;
    // A ray against the box with these world corners: a start inside hits at distance 0,
    // facing back along the ray.
    static bool RaycastCorners(const std::array<Vector2, 4>& corners, Vector2 origin,
                               Vector2 direction, float maxDistance, float& distance,
                               Vector2& normal);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider2D);
        QV_FIELD(size);
    }

protected:
    bool RaycastShape(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                      Vector2& normal) const override;
    bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal) const override;
    bool NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const override;
    std::array<std::uint32_t, 4> shapeKey() const override;
    Collider2DHull queryHull() const override;
};

}  // namespace engine

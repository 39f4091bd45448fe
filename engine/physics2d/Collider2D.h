#pragma once
// The base of the 2D colliders: their shared switches and the exact geometric queries the
// framework needs (ray casts that hit from inside, point tests). Shapes live in the XY plane
// of their object's transform.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    // In the object's local space.
    Vector2 offset{0.0f, 0.0f};

    // The layer of its object.
    int layer() const;

    // The first crossing of the ray (unit direction) within maxDistance: its distance and the
    // surface normal there. A ray that starts inside hits at distance 0, facing back along it.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const;
    virtual bool OverlapPoint(Vector2 point) const = 0;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(isTrigger);
        QV_FIELD(offset);
    }

protected:
    // A local point (offset applied) in world XY.
    Vector2 ToWorld(Vector2 local) const;
    // The closest crossing of the shape's outline along the ray, from outside.
    virtual bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                float& distance, Vector2& normal) const = 0;

    // Shared by the polygonal shapes: the outlines are closed loops in world space.
    static bool RaycastLoops(const std::vector<std::vector<Vector2>>& loops, Vector2 origin,
                             Vector2 direction, float maxDistance, float& distance,
                             Vector2& normal);
    // Even-odd rule, so inner loops are holes.
    static bool InsideLoops(const std::vector<std::vector<Vector2>>& loops, Vector2 point);
};

}  // namespace engine

#pragma once
// The base of the 2D colliders: their shared switches and the exact geometric queries the
// framework needs (ray casts that hit from inside, point and disc tests, closest points,
// bounds). Shapes live in the XY plane of their object's transform. Enabled colliders are
// listed in the Collider2DRegistry, which the queries and the physics world read.

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/Collider2DHull.h"

namespace engine {

class PolygonShapeCache;
class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    bool isTrigger = false;
    // In the object's local space.
    Vector2 offset{0.0f, 0.0f};

    void OnEnable() override;
    void OnDisable() override;

    // The layer of its object.
    int layer() const;
    // The rigid body on this object or its parents that the collider moves with, or null.
    Rigidbody2D* attachedRigidbody() const;

    // The first crossing of the ray (unit direction) within maxDistance: its distance and the
    // surface normal there. A ray that starts inside hits at distance 0, facing back along it.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const;
    virtual bool OverlapPoint(Vector2 point) const = 0;
    // Whether the collider's area meets the disc (touching counts).
    virtual bool OverlapCircle(Vector2 centre, float radius) const;
    // The point itself when it lies inside, else the nearest point of the outline.
    Vector2 ClosestPoint(Vector2 point) const;
    // The world box around the shape (z: the object's depth).
    virtual Bounds bounds() const = 0;
    // The outlines of a polygon, brought up to date, for callers that test many discs against
    // it while nothing moves; null for the other shapes.
    virtual const PolygonShapeCache* polygonShape() const { return nullptr; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(isTrigger);
        QV_FIELD(offset);
    }

protected:
    // A local point (offset applied) in world XY.
    Vector2 ToWorld(Vector2 local) const;
    // Raycast's answer (a start inside, else the outline's crossing); a shape may answer both
    // from one placement of its outline.
    virtual bool RaycastShape(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                              Vector2& normal) const;
    // The closest crossing of the shape's outline along the ray, from outside.
    virtual bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                float& distance, Vector2& normal) const = 0;
    // The nearest point of the outline and its squared distance; false for a shape without one.
    virtual bool NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const = 0;
    // Whether some part of the outline lies within radius of the point.
    virtual bool OutlineWithin(Vector2 point, float radius) const;
    // What the shape's local size depends on, bit for bit (the offset and the shape's own
    // fields), so that the query index can tell when to remake its box.
    virtual std::array<std::uint32_t, 4> shapeKey() const;
    static std::array<std::uint32_t, 4> KeyOf(Vector2 offset, std::uint32_t a, std::uint32_t b);
    // The shape as the query index keeps it (the bounds, unless the shape knows better).
    virtual Collider2DHull queryHull() const;

private:
    friend class Collider2DRegistry;
    friend class Collider2DIndex;
    // Where the registry lists it (-1: not listed).
    int registrySlot_ = -1;
};

}  // namespace engine

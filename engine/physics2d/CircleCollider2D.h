#pragma once
// A circle around the collider's offset; the larger of the object's X and Y scales sizes it.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapPoint(Vector2 point) const override;
    Bounds bounds() const override;
    Vector2 WorldCentre() const { return ToWorld({0.0f, 0.0f}); }
    float WorldRadius() const;
    // A ray against the circle of this world centre and radius: a start inside hits at
    // distance 0, facing back along the ray.
    static bool RaycastDisc(Vector2 centre, float radius, Vector2 origin, Vector2 direction,
                            float maxDistance, float& distance, Vector2& normal);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider2D);
        QV_FIELD(radius);
    }

protected:
    bool RaycastShape(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                      Vector2& normal) const override;
    bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal) const override;
    bool NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const override;
    std::array<std::uint32_t, 4> shapeKey() const override;
    // A disc fits the circle more tightly than the base's bounding box, so the index can turn away
    // near misses at the corners.
    Collider2DHull queryHull() const override {
        return Collider2DHull::Disc(WorldCentre(), WorldRadius());
    }
};

}  // namespace engine

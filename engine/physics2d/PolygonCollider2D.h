#pragma once
// Closed outlines in the object's local space; an outline inside another is a hole. The
// outlines change only through pathCount and SetPath, so that the world-space copy the
// queries use knows when to rebuild.

#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonShapeCache.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void pathCount(int count);
    // An empty path for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Without copying; empty for an index out of range.
    const std::vector<Vector2>& Path(int index) const;
    void SetPath(int index, const std::vector<Vector2>& points);
    // Counts every change, for the caches of others (the physics world).
    unsigned version() const { return version_; }

    bool OverlapPoint(Vector2 point) const override;
    bool OverlapCircle(Vector2 centre, float radius) const override;
    Bounds bounds() const override;
    const PolygonShapeCache* polygonShape() const override { return &Shape(); }
    // The outlines in world space, as the queries see them now.
    LoopGeometry WorldGeometry() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider2D);
        v("paths", paths_);
    }

protected:
    bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal) const override;
    bool NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const override;
    std::array<std::uint32_t, 4> shapeKey() const override;
    bool OutlineWithin(Vector2 point, float radius) const override;

private:
    const PolygonShapeCache& Shape() const;

    std::vector<std::vector<Vector2>> paths_;
    unsigned version_ = 1;
    mutable PolygonShapeCache shape_;
};

}  // namespace engine

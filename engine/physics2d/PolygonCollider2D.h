#pragma once
// Closed outlines in the object's local space; an outline inside another is a hole.

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<std::vector<Vector2>> paths;

    int pathCount() const { return static_cast<int>(paths.size()); }
    void pathCount(int count);
    // An empty path for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, const std::vector<Vector2>& points);

    bool OverlapPoint(Vector2 point) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider2D);
        QV_FIELD(paths);
    }

protected:
    bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal) const override;

private:
    std::vector<std::vector<Vector2>> WorldLoops() const;
};

}  // namespace engine

/*
 * Stores polygon outlines in local space and answers queries through a world-space cache. Changes
 * to the path count or a path raise the version and notify the collider registry; each query goes
 * through Shape, which updates the cache from the transform, offset, paths and version first.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2DRegistry.h"

namespace engine {

// Negative counts become zero, and added paths start empty. An unchanged count leaves the version
// alone, so caches stay valid.
void PolygonCollider2D::pathCount(int count) {
    const size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    if (wanted == paths_.size()) return;
    paths_.resize(wanted);
    ++version_;
    Collider2DRegistry::ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    return Path(index);
}

const std::vector<Vector2>& PolygonCollider2D::Path(int index) const {
    // Shared by all out-of-range calls, so the returned reference never points at a temporary.
    static const std::vector<Vector2> empty;
    if (index < 0 || index >= pathCount()) return empty;
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0) return;
    // Grows to reach the index: with one path, index 3 gives four, of which 1 and 2 are empty.
    if (index >= pathCount()) pathCount(index + 1);
    paths_[static_cast<size_t>(index)] = points;
    ++version_;
    Collider2DRegistry::ShapeChanged();
}

const PolygonShapeCache& PolygonCollider2D::Shape() const {
    // The cache is mutable so that const queries can refresh it.
    shape_.Update(*transform(), offset, paths_, version_);
    return shape_;
}

LoopGeometry PolygonCollider2D::WorldGeometry() const {
    return Shape().geometry();
}

bool PolygonCollider2D::OverlapPoint(Vector2 point) const {
    return Shape().Inside(point);
}

bool PolygonCollider2D::OverlapCircle(Vector2 centre, float radius) const {
    return Shape().MeetsDisc(centre, radius);
}

bool PolygonCollider2D::OutlineWithin(Vector2 point, float radius) const {
    return Shape().OutlineWithin(point, radius);
}

Bounds PolygonCollider2D::bounds() const {
    return Shape().bounds();
}

bool PolygonCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                       float& distance, Vector2& normal) const {
    return Shape().geometry().Raycast(origin, direction, maxDistance, distance, normal);
}

bool PolygonCollider2D::NearestOnOutline(Vector2 point, Vector2& nearest,
                                         float& sqrDistance) const {
    return Shape().geometry().NearestOnOutline(point, nearest, sqrDistance);
}

std::array<std::uint32_t, 4> PolygonCollider2D::shapeKey() const {
    return KeyOf(offset, version_, 0);
}

}  // namespace engine

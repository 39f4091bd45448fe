#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::pathCount(int count) {
    paths.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0) return;
    if (index >= pathCount()) pathCount(index + 1);
    paths[static_cast<size_t>(index)] = points;
}

std::vector<std::vector<Vector2>> PolygonCollider2D::WorldLoops() const {
    std::vector<std::vector<Vector2>> loops;
    loops.reserve(paths.size());
    for (const auto& path : paths) {
        std::vector<Vector2> loop;
        loop.reserve(path.size());
        for (const Vector2& p : path) loop.push_back(ToWorld(p));
        loops.push_back(std::move(loop));
    }
    return loops;
}

bool PolygonCollider2D::OverlapPoint(Vector2 point) const {
    return InsideLoops(WorldLoops(), point);
}

bool PolygonCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                       float& distance, Vector2& normal) const {
    return RaycastLoops(WorldLoops(), origin, direction, maxDistance, distance, normal);
}

}  // namespace engine

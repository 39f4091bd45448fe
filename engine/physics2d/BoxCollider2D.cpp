#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kEnds[] = {4};
}

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    const Vector2 h = size * 0.5f;
    return {ToWorld({-h.x, -h.y}), ToWorld({h.x, -h.y}), ToWorld({h.x, h.y}), ToWorld({-h.x, h.y})};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const auto corners = WorldCorners();
    return LoopGeometry{corners, kEnds}.Inside(point);
}

bool BoxCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                   float& distance, Vector2& normal) const {
    const auto corners = WorldCorners();
    return LoopGeometry{corners, kEnds}.Raycast(origin, direction, maxDistance, distance, normal);
}

bool BoxCollider2D::NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const {
    const auto corners = WorldCorners();
    return LoopGeometry{corners, kEnds}.NearestOnOutline(point, nearest, sqrDistance);
}

Bounds BoxCollider2D::bounds() const {
    const auto corners = WorldCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const float z = transform()->position().z;
    Bounds b;
    b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return b;
}

}  // namespace engine

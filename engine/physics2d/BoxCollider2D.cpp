#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

// The corners in world space: rotation and scale of the object carry over exactly.
std::vector<std::vector<Vector2>> BoxCollider2D::WorldLoop() const {
    const Vector2 h = size * 0.5f;
    return {
        {ToWorld({-h.x, -h.y}), ToWorld({h.x, -h.y}), ToWorld({h.x, h.y}), ToWorld({-h.x, h.y})}};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    return InsideLoops(WorldLoop(), point);
}

bool BoxCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                   float& distance, Vector2& normal) const {
    return RaycastLoops(WorldLoop(), origin, direction, maxDistance, distance, normal);
}

}  // namespace engine

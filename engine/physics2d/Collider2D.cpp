#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float kParallel = 1e-9f;
}  // namespace

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
    const Vector3 world =
        transform()->TransformPoint(Vector3(local.x + offset.x, local.y + offset.y, 0.0f));
    return {world.x, world.y};
}

bool Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                         Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    return RaycastOutline(origin, direction, maxDistance, distance, normal);
}

bool Collider2D::RaycastLoops(const std::vector<std::vector<Vector2>>& loops, Vector2 origin,
                              Vector2 direction, float maxDistance, float& distance,
                              Vector2& normal) {
    bool hit = false;
    float best = maxDistance;
    for (const auto& loop : loops) {
        const size_t n = loop.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            const Vector2 a = loop[i];
            const Vector2 edge = loop[(i + 1) % n] - a;
            const float denom = Cross(direction, edge);
            if (std::fabs(denom) < kParallel) continue;
            const Vector2 toStart = a - origin;
            const float t = Cross(toStart, edge) / denom;
            const float u = Cross(toStart, direction) / denom;
            if (t < 0.0f || t > best || u < 0.0f || u > 1.0f) continue;
            best = t;
            Vector2 n2(edge.y, -edge.x);
            n2 = glm::normalize(n2);
            if (glm::dot(n2, direction) > 0.0f) n2 = -n2;
            normal = n2;
            hit = true;
        }
    }
    if (hit) distance = best;
    return hit;
}

bool Collider2D::InsideLoops(const std::vector<std::vector<Vector2>>& loops, Vector2 point) {
    bool inside = false;
    for (const auto& loop : loops) {
        const size_t n = loop.size();
        if (n < 3) continue;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vector2 a = loop[i];
            const Vector2 b = loop[j];
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace engine

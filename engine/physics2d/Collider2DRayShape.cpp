#include "engine/physics2d/Collider2DRayShape.h"

#include <cmath>
#include <typeinfo>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LoopGeometry.h"

namespace engine {

namespace {
constexpr int kEnds[] = {4};
}  // namespace

Collider2DRayShape::Kind Collider2DRayShape::KindOf(const Collider2D& collider) {
    const std::type_info& type = typeid(collider);
    if (type == typeid(BoxCollider2D)) return Kind::Box;
    if (type == typeid(CircleCollider2D)) return Kind::Circle;
    return Kind::Collider;
}

Collider2DRayShape Collider2DRayShape::Of(const Collider2D& collider, Kind kind) {
    Collider2DRayShape shape;
    shape.kind = kind;
    if (kind == Kind::Circle) {
        const auto& circle = static_cast<const CircleCollider2D&>(collider);
        shape.points[0] = circle.WorldCentre();
        shape.radius = circle.WorldRadius();
    } else if (kind == Kind::Box) {
        // The corners as the box makes them: one matrix, each corner's local point offset first.
        const auto& box = static_cast<const BoxCollider2D&>(collider);
        const Vector2 h = box.size * 0.5f;
        const glm::mat4 m = box.transform()->localToWorldMatrix();
        const auto corner = [&](float x, float y) {
            const glm::vec4 w = m * glm::vec4(x + box.offset.x, y + box.offset.y, 0.0f, 1.0f);
            return Vector2(w.x, w.y);
        };
        shape.points = {corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)};
    }
    return shape;
}

bool Collider2DRayShape::Raycast(Vector2 origin, Vector2 unit, float maxDistance, float& distance,
                                 Vector2& normal) const {
    if (kind == Kind::Circle) return RaycastCircle(origin, unit, maxDistance, distance, normal);
    return RaycastBox(origin, unit, maxDistance, distance, normal);
}

bool Collider2DRayShape::RaycastCircle(Vector2 origin, Vector2 unit, float maxDistance,
                                       float& distance, Vector2& normal) const {
    const Vector2 centre = points[0];
    const Vector2 m = origin - centre;
    const float rr = radius * radius;
    if (glm::dot(m, m) <= rr) {
        distance = 0.0f;
        normal = -unit;
        return true;
    }
    // The nearer root of |m + unit t| = r.
    const float b = glm::dot(m, unit);
    const float c = glm::dot(m, m) - rr;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(origin + unit * t - centre);
    return true;
}

bool Collider2DRayShape::RaycastBox(Vector2 origin, Vector2 unit, float maxDistance,
                                    float& distance, Vector2& normal) const {
    const LoopGeometry loop{points, kEnds};
    if (loop.Inside(origin)) {
        distance = 0.0f;
        normal = -unit;
        return true;
    }
    return loop.Raycast(origin, unit, maxDistance, distance, normal);
}

}  // namespace engine

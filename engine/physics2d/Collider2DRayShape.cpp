/*
 * Copies a circle's or box's world outline into plain points and answers rays from that copy. The
 * kind from KindOf must be passed to both Of and Raycast, since the shape doesn't store it.
 */
#include "engine/physics2d/Collider2DRayShape.h"

#include <typeinfo>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

Collider2DRayShape::Kind Collider2DRayShape::KindOf(const Collider2D& collider) {
    const std::type_info& type = typeid(collider);
    // Compares the dynamic type, so a class derived from BoxCollider2D falls through to
    // Kind::Collider.
    if (type == typeid(BoxCollider2D)) return Kind::Box;
    if (type == typeid(CircleCollider2D)) return Kind::Circle;
    return Kind::Collider;
}

Collider2DRayShape Collider2DRayShape::Of(const Collider2D& collider, Kind kind) {
    Collider2DRayShape shape;
    if (kind == Kind::Circle) {
        // Unchecked cast: a kind that doesn't match the collider is undefined behaviour.
        const auto& circle = static_cast<const CircleCollider2D&>(collider);
        shape.points[0] = circle.WorldCentre();
        shape.points[1].x = circle.WorldRadius();
    } else if (kind == Kind::Box) {
        shape.points = static_cast<const BoxCollider2D&>(collider).WorldCorners();
    }
    return shape;
}

bool Collider2DRayShape::Raycast(Kind kind, Vector2 origin, Vector2 unit, float maxDistance,
                                 float& distance, Vector2& normal) const {
    if (kind == Kind::Circle) {
        return CircleCollider2D::RaycastDisc(points[0], points[1].x, origin, unit, maxDistance,
                                             distance, normal);
    }
    // Every kind but Circle lands here, so a Kind::Collider shape's unfilled points would be taken
    // for corners.
    return BoxCollider2D::RaycastCorners(points, origin, unit, maxDistance, distance, normal);
}

}  // namespace engine

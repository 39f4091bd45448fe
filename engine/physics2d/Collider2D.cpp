/*
 * Composes the shared collider queries from three shape primitives: OverlapPoint, RaycastOutline
 * and NearestOnOutline. Enabling a collider puts it in the registry and disabling takes it out,
 * while the geometric queries work straight from the shape and transform. A shape may override a
 * composed step for speed, but callers rely on the same answers.
 */
#include "engine/physics2d/Collider2D.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2DRegistry.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    Collider2DRegistry::Add(this);
}
void Collider2D::OnDisable() {
    Collider2DRegistry::Remove(this);
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer : 0;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>(true);
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
    // The offset is added before the transform, so it turns and scales with the object.
    const Vector3 world =
        transform()->TransformPoint(Vector3(local.x + offset.x, local.y + offset.y, 0.0f));
    return {world.x, world.y};
}

bool Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                         Vector2& normal) const {
    return RaycastShape(origin, direction, maxDistance, distance, normal);
}

bool Collider2D::RaycastShape(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                              Vector2& normal) const {
    if (OverlapPoint(origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    return RaycastOutline(origin, direction, maxDistance, distance, normal);
}

bool Collider2D::OverlapCircle(Vector2 centre, float radius) const {
    if (OverlapPoint(centre)) return true;
    // OutlineWithin squares the radius and would lose its sign, so a negative one stops here.
    return radius >= 0.0f && OutlineWithin(centre, radius);
}

bool Collider2D::OutlineWithin(Vector2 point, float radius) const {
    Vector2 nearest{0.0f};
    float sqr = 0.0f;
    return NearestOnOutline(point, nearest, sqr) && sqr <= radius * radius;
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    if (OverlapPoint(point)) return point;
    // Starting from the point means that a shape which has no outline and writes nothing yields
    // the point itself.
    Vector2 nearest = point;
    float sqr = 0.0f;
    NearestOnOutline(point, nearest, sqr);
    return nearest;
}

std::array<std::uint32_t, 4> Collider2D::KeyOf(Vector2 offset, std::uint32_t a,
                                               std::uint32_t b) {
    return {std::bit_cast<std::uint32_t>(offset.x), std::bit_cast<std::uint32_t>(offset.y), a, b};
}

Collider2DHull Collider2D::queryHull() const {
    const Bounds b = bounds();
    return Collider2DHull::Box(Vector2(b.min()), Vector2(b.max()));
}

std::array<std::uint32_t, 4> Collider2D::shapeKey() const {
    // This key covers only the offset; a shape with size fields must override it, or changing them
    // leaves the key the same.
    return KeyOf(offset, 0, 0);
}

}  // namespace engine

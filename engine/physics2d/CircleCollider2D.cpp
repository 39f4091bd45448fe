/*
 * Answers the 2D queries of a circle in closed form from its world centre and radius, both worked
 * out from the transform at each call. A ray cast first asks whether the start lies in the disc
 * and otherwise solves for the outline's nearer crossing, while the outline query skips that first
 * question. The crossing formula relies on a unit direction.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float CircleCollider2D::WorldRadius() const {
    const Vector3 scale = transform()->lossyScale();
    // The absolute values keep a mirrored object's circle the right size: radius 0.5 under scale
    // (-3, 2) gives 1.5.
    return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

namespace {

bool Holds(Vector2 centre, float r, Vector2 point) {
    const Vector2 d = point - centre;
    // Comparing squares saves the root, and <= makes a point on the outline count as inside.
    return glm::dot(d, d) <= r * r;
}

// The first crossing of the circle's outline along the ray, from outside.
bool CrossOutline(Vector2 centre, float r, Vector2 origin, Vector2 direction, float maxDistance,
                  float& distance, Vector2& normal) {
    const Vector2 m = origin - centre;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - r * r;
    // With a unit direction, the distance t solves t*t + 2*b*t + c = 0. For a circle of radius 1
    // at the origin and a ray from (-3, 0) along (1, 0), b = -3, c = 8 and disc = 1, so t = 3 - 1
    // = 2.
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    // The smaller root is negative when the circle lies behind the start, and also when the start
    // is inside, so neither is a crossing here.
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(origin + direction * t - centre);
    return true;
}

}  // namespace

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    return Holds(WorldCentre(), WorldRadius(), point);
}

bool CircleCollider2D::RaycastShape(Vector2 origin, Vector2 direction, float maxDistance,
                                    float& distance, Vector2& normal) const {
    return RaycastDisc(WorldCentre(), WorldRadius(), origin, direction, maxDistance, distance,
                       normal);
}

bool CircleCollider2D::RaycastDisc(Vector2 centre, float r, Vector2 origin, Vector2 direction,
                                   float maxDistance, float& distance, Vector2& normal) {
    if (Holds(centre, r, origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    return CrossOutline(centre, r, origin, direction, maxDistance, distance, normal);
}

bool CircleCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                      float& distance, Vector2& normal) const {
    return CrossOutline(WorldCentre(), WorldRadius(), origin, direction, maxDistance, distance,
                        normal);
}

bool CircleCollider2D::NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const {
    const Vector2 centre = WorldCentre();
    const float r = WorldRadius();
    const Vector2 d = point - centre;
    const float length = glm::length(d);
    // At the exact centre the whole outline is equally near and there is no direction to divide
    // out, so the point at +X is taken.
    nearest = length > 0.0f ? centre + d * (r / length) : centre + Vector2(r, 0.0f);
    const Vector2 gap = nearest - point;
    sqrDistance = glm::dot(gap, gap);
    return true;
}

Bounds CircleCollider2D::bounds() const {
    const Vector2 c = WorldCentre();
    const float r = WorldRadius();
    return Bounds({c.x, c.y, transform()->position().z}, {2 * r, 2 * r, 0.0f});
}

std::array<std::uint32_t, 4> CircleCollider2D::shapeKey() const {
    // One field sizes a circle, so the second word of the key stays 0.
    return KeyOf(offset, std::bit_cast<std::uint32_t>(radius), 0);
}

}  // namespace engine

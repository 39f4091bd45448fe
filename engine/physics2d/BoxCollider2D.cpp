/*
 * Answers the 2D queries of a rectangle by turning it into four world corners and handing those to
 * LoopGeometry for the inside, ray and nearest-point tests. Each query places the corners afresh
 * from the transform, so nothing is cached here between calls. The disc test tries the corners'
 * upright box before the exact tests. For the query index, shapeKey tells when the size or offset
 * changed and queryHull gives the same rectangle as a centre and two half sides.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kEnds[] = {4};

// Whether the disc lies clear of the box [lo, hi], with a margin far above the rounding of the
// exact tests so that the shortcut never decides what they would not.
bool ClearOf(Vector2 lo, Vector2 hi, Vector2 centre, float radius) {
    // The margin grows with the largest coordinate, since float rounding does too: with
    // coordinates up to 99 it is 1e-4 * (1 + 99) = 0.01.
    const float scale = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x),
                                  std::fabs(hi.y), std::fabs(centre.x), std::fabs(centre.y)});
    // A negative radius counts as zero here, so that it can't shrink the reach below the margin.
    const float reach = std::max(radius, 0.0f) + 1e-4f * (1.0f + scale);
    return centre.x < lo.x - reach || centre.x > hi.x + reach || centre.y < lo.y - reach ||
           centre.y > hi.y + reach;
}

// The smallest upright box [lo, hi] holding the corners.
void Span(const std::array<Vector2, 4>& corners, Vector2& lo, Vector2& hi) {
    lo = corners[0];
    hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
}
}  // namespace

std::array<Vector2, 4> BoxCollider2D::WorldCorners() const {
    const Vector2 h = size * 0.5f;
    // One matrix for the four corners: the transform keeps it until something moves.
    const glm::mat4 m = transform()->localToWorldMatrix();
    // The offset is added before the matrix, so it turns and scales with the object.
    const auto corner = [&](float x, float y) {
        const glm::vec4 w = m * glm::vec4(x + offset.x, y + offset.y, 0.0f, 1.0f);
        return Vector2(w.x, w.y);
    };
    // The corners go round the outline, each sharing a side with the next; another order would
    // make the sides cross.
    return {corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const auto corners = WorldCorners();
    return LoopGeometry{corners, kEnds}.Inside(point);
}

bool BoxCollider2D::OverlapCircle(Vector2 centre, float radius) const {
    const auto corners = WorldCorners();
    Vector2 lo;
    Vector2 hi;
    Span(corners, lo, hi);
    if (ClearOf(lo, hi, centre, radius)) return false;
    const LoopGeometry loop{corners, kEnds};
    // A disc well inside the box may reach no side, so the centre is tested before the outline.
    if (loop.Inside(centre)) return true;
    Vector2 nearest{0.0f};
    float sqr = 0.0f;
    // The sign of the radius is checked first because squaring loses it: -2 would otherwise reach
    // as far as 2.
    return radius >= 0.0f && loop.NearestOnOutline(centre, nearest, sqr) && sqr <= radius * radius;
}

bool BoxCollider2D::RaycastShape(Vector2 origin, Vector2 direction, float maxDistance,
                                 float& distance, Vector2& normal) const {
    return RaycastCorners(WorldCorners(), origin, direction, maxDistance, distance, normal);
}

bool BoxCollider2D::RaycastCorners(const std::array<Vector2, 4>& corners, Vector2 origin,
                                   Vector2 direction, float maxDistance, float& distance,
                                   Vector2& normal) {
    const LoopGeometry loop{corners, kEnds};
    // The outline alone would report the far side for a start inside, so that case is settled
    // first.
    if (loop.Inside(origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    return loop.Raycast(origin, direction, maxDistance, distance, normal);
}

bool BoxCollider2D::RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance,
                                   float& distance, Vector2& normal) const {
    const auto corners = WorldCorners();
    // There is no inside test here, unlike in RaycastCorners: the answer concerns the outline
    // alone.
    return LoopGeometry{corners, kEnds}.Raycast(origin, direction, maxDistance, distance, normal);
}

bool BoxCollider2D::NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const {
    const auto corners = WorldCorners();
    return LoopGeometry{corners, kEnds}.NearestOnOutline(point, nearest, sqrDistance);
}

Bounds BoxCollider2D::bounds() const {
    const auto corners = WorldCorners();
    Vector2 lo;
    Vector2 hi;
    Span(corners, lo, hi);
    const float z = transform()->position().z;
    Bounds b;
    // The box is flat: both ends take the object's depth as z.
    b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return b;
}

std::array<std::uint32_t, 4> BoxCollider2D::shapeKey() const {
    return KeyOf(offset, std::bit_cast<std::uint32_t>(size.x), std::bit_cast<std::uint32_t>(size.y));
}

Collider2DHull BoxCollider2D::queryHull() const {
    const glm::mat4 m = transform()->localToWorldMatrix();
    // The centre has w = 1 and so takes the translation; the half sides below have w = 0 and take
    // just rotation, scale and shear. A width of 2 under an X scale of 3 gives a u of length 3.
    const glm::vec4 centre = m * glm::vec4(offset.x, offset.y, 0.0f, 1.0f);
    const glm::vec4 u = m * glm::vec4(size.x * 0.5f, 0.0f, 0.0f, 0.0f);
    const glm::vec4 v = m * glm::vec4(0.0f, size.y * 0.5f, 0.0f, 0.0f);
    return Collider2DHull::Parallelogram({centre.x, centre.y}, {u.x, u.y}, {v.x, v.y});
}

}  // namespace engine

/*
 * Makes the shapes the query index tests, working out lengths and area once so that queries can
 * reuse them.
 */
#include "engine/physics2d/Collider2DHull.h"

namespace engine {

Collider2DHull Collider2DHull::Disc(Vector2 centre, float radius) {
    Collider2DHull h;
    h.kind = Kind::Disc;
    h.centre = centre;
    h.radius = std::fabs(radius);
    return h;
}

Collider2DHull Collider2DHull::Parallelogram(Vector2 centre, Vector2 u, Vector2 v) {
    Collider2DHull h;
    h.centre = centre;
    h.u = u;
    h.v = v;
    h.lengthU = glm::length(u);
    h.lengthV = glm::length(v);
    h.area = std::fabs(Cross(u, v));
    return h;
}

Collider2DHull Collider2DHull::Box(Vector2 lo, Vector2 hi) {
    const Vector2 half = (hi - lo) * 0.5f;
    // Corners (0, 0) and (4, 2) give centre (2, 1), u (2, 0), v (0, 1) and area 2.
    return Parallelogram((lo + hi) * 0.5f, {half.x, 0.0f}, {0.0f, half.y});
}

}  // namespace engine

/*
 * Answers point, nearest-point and ray queries on closed outlines, visiting the edges in turn with
 * a running result. The ray query lends its best distance to the crossing test, so each hit
 * shortens the ray for later edges. Outputs are written only when something is found.
 */
#include "engine/physics2d/LoopGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// The cross product grows with edge length, so tiny edges are skipped as well as parallel ones,
// and a zero-length edge never reaches the normalize.
constexpr float kParallel = 1e-9f;
}  // namespace

bool LoopGeometry::Inside(Vector2 point) const {
    bool inside = false;
    int begin = 0;
    for (int end : ends) {
        if (end - begin >= 3) {
            for (int i = begin, j = end - 1; i < end; j = i++) {
                if (CrossesToTheRight(points[i], points[j], point)) inside = !inside;
            }
        }
        begin = end;
    }
    return inside;
}

bool LoopGeometry::NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const {
    bool found = false;
    ForEachEdge([&](int i, int j) {
        const Vector2 q = NearestOnSegment(points[i], points[j], point);
        const Vector2 d = q - point;
        const float s = glm::dot(d, d);
        // sqrDistance is read only once `found` is set, so its incoming value does not matter.
        if (!found || s < sqrDistance) {
            found = true;
            sqrDistance = s;
            nearest = q;
        }
    });
    return found;
}

bool LoopGeometry::CrossEdge(Vector2 a, Vector2 b, Vector2 origin, Vector2 direction, float& best,
                             Vector2& normal) {
    const Vector2 edge = b - a;
    const float denom = Cross(direction, edge);
    if (std::fabs(denom) < kParallel) return false;
    const Vector2 toStart = a - origin;
    // For origin (0, 0), direction (1, 0) and an edge from (2, -1) to (2, 1), denom is 2, t is 2
    // and u is 0.5.
    const float t = Cross(toStart, edge) / denom;
    const float u = Cross(toStart, direction) / denom;
    if (t < 0.0f || t > best || u < 0.0f || u > 1.0f) return false;
    best = t;
    Vector2 n(edge.y, -edge.x);
    n = glm::normalize(n);
    if (glm::dot(n, direction) > 0.0f) n = -n;
    normal = n;
    return true;
}

bool LoopGeometry::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                           Vector2& normal) const {
    bool hit = false;
    float best = maxDistance;
    ForEachEdge([&](int i, int j) {
        if (CrossEdge(points[i], points[j], origin, direction, best, normal)) hit = true;
    });
    if (hit) distance = best;
    return hit;
}

}  // namespace engine

#pragma once
// Geometry over closed outlines kept as one flat point list: loop i runs from ends[i - 1]
// (0 for the first) to ends[i] exclusive, its last point joined back to its first. Loops
// inside others are holes (even-odd rule). Nothing here allocates.

#include <algorithm>
#include <span>

#include "engine/math/MathTypes.h"

namespace engine {

struct LoopGeometry {
    std::span<const Vector2> points;
    std::span<const int> ends;

    // Even-odd point test.
    bool Inside(Vector2 point) const;
    // The nearest point on any outline and its squared distance; false without an edge.
    bool NearestOnOutline(Vector2 point, Vector2& nearest, float& sqrDistance) const;
    // The closest crossing of an outline along the ray (unit direction) within maxDistance.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                 Vector2& normal) const;

    // Edge e of loop [begin, end): its start index and the index of its end point.
    template <class F>
    void ForEachEdge(F&& f) const {
        int begin = 0;
        for (int end : ends) {
            if (end - begin >= 2) {
                for (int i = begin; i < end; ++i) f(i, i + 1 < end ? i + 1 : begin);
            }
            begin = end;
        }
    }

    // The nearest point of segment a-b to p. (Inline: point and disc tests call it per edge.)
    static Vector2 NearestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
        const Vector2 ab = b - a;
        const float lengthSqr = glm::dot(ab, ab);
        if (lengthSqr <= 0.0f) return a;
        const float t = std::clamp(glm::dot(p - a, ab) / lengthSqr, 0.0f, 1.0f);
        return a + ab * t;
    }
    // The ray crossing of one edge; false when it misses or lies beyond `best`.
    static bool CrossEdge(Vector2 a, Vector2 b, Vector2 origin, Vector2 direction, float& best,
                          Vector2& normal);
    // Whether a horizontal ray from p toward +x crosses the edge (the even-odd step).
    static bool CrossesToTheRight(Vector2 a, Vector2 b, Vector2 p) {
        return Straddles(a, b, p.y) && p.x < CrossingX(a, b, p.y);
    }
    // Whether the edge reaches across the line at height y (half-open at its ends).
    static bool Straddles(Vector2 a, Vector2 b, float y) { return (a.y > y) != (b.y > y); }
    // Where the edge crosses the line at height y; only for an edge that straddles it.
    static float CrossingX(Vector2 a, Vector2 b, float y) {
        return (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
    }
};

}  // namespace engine

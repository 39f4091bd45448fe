#pragma once
// A collider's shape as the query index keeps it: a disc, or a parallelogram (a box under its
// object's rotation, scale and shear; anything else by its bounds), made at the same moments
// as the index's box. The tests answer "may meet", widened by a margin far above their own
// rounding, so that a collider they turn away is one the exact tests would turn away too;
// whatever they let through, the exact tests decide.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/GridSegment.h"

namespace engine {

struct Collider2DHull {
    enum class Kind : std::uint8_t { Disc, Parallelogram };

    Kind kind = Kind::Parallelogram;
    Vector2 centre{0.0f};
    // A parallelogram's half sides (its corners: centre +- u +- v), their lengths and the
    // area |u x v|; a disc's radius.
    Vector2 u{0.0f}, v{0.0f};
    float lengthU = 0.0f, lengthV = 0.0f, area = 0.0f;
    float radius = 0.0f;
    float margin = 0.0f;

    static Collider2DHull Disc(Vector2 centre, float radius);
    static Collider2DHull Parallelogram(Vector2 centre, Vector2 u, Vector2 v);
    static Collider2DHull Box(Vector2 lo, Vector2 hi);

    // Whether the shape may meet the disc (a point: radius 0), or the stretch of a ray (its
    // tolerance added to the margin).
    bool MayMeetDisc(Vector2 point, float radius) const;
    bool MayMeet(const GridSegment& segment) const;

private:
    static float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Whether the interval [a, b] (either order) meets [-reach, reach].
    static bool Overlaps(float a, float b, float reach) {
        return std::min(a, b) <= reach && std::max(a, b) >= -reach;
    }
};

// Across each pair of sides the parallelogram spans `area` (times the other side's length)
// either side of its centre: a point is within `reach` of it on that axis when its cross
// product with that side is within area + reach * length.
inline bool Collider2DHull::MayMeetDisc(Vector2 point, float r) const {
    const Vector2 d = point - centre;
    const float reach = r + margin;
    if (!(reach < std::numeric_limits<float>::infinity())) return true;
    if (kind == Kind::Disc) {
        const float most = radius + reach;
        return d.x * d.x + d.y * d.y <= most * most;
    }
    return std::fabs(Cross(d, v)) <= area + reach * lengthV &&
           std::fabs(Cross(d, u)) <= area + reach * lengthU;
}

inline bool Collider2DHull::MayMeet(const GridSegment& segment) const {
    const float reach = margin + segment.tolerance;
    const Vector2 a = segment.from - centre;
    const Vector2 b = segment.to - centre;
    const Vector2 d = segment.to - segment.from;
    if (kind == Kind::Disc) {
        // The point of the stretch nearest the centre.
        const float along = d.x * d.x + d.y * d.y;
        const float t =
            along > 0.0f ? std::clamp(-(a.x * d.x + a.y * d.y) / along, 0.0f, 1.0f) : 0.0f;
        const Vector2 gap = a + d * t;
        const float most = radius + reach;
        return gap.x * gap.x + gap.y * gap.y <= most * most;
    }
    // Separating axes: across each pair of sides, and across the stretch.
    return Overlaps(Cross(a, v), Cross(b, v), area + reach * lengthV) &&
           Overlaps(Cross(a, u), Cross(b, u), area + reach * lengthU) &&
           std::fabs(Cross(a, d)) <=
               std::fabs(Cross(u, d)) + std::fabs(Cross(v, d)) + reach * segment.length;
}

}  // namespace engine

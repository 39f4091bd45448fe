/*
 * Keeps a box as centre and half size, and derives its corners on demand. Growing it goes through
 * the corners and back, so centre and extents change together.
 */
#pragma once
// An axis-aligned box in world space: a centre and half its size on each axis.

#include <algorithm>

#include "engine/math/MathTypes.h"

namespace engine {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    // Takes the full size: a size of 2 is stored as an extent of 1.
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Expects lo <= hi on each axis; otherwise the extents turn negative and Contains finds
    // nothing.
    void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(const Vector3& point) {
        // A default box is the point at the origin, so growing one keeps the origin inside.
        SetMinMax(glm::min(min(), point), glm::max(max(), point));
    }
    bool Contains(const Vector3& point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine

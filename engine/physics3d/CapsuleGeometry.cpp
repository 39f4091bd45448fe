/*
 * Turns a capsule's local settings into a world segment and radius, and answers queries from
 * those. Intersect first checks for a start inside, then keeps the nearest hit among the
 * cylinder's side and the two end spheres.
 */
#include "engine/physics3d/CapsuleGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Solves t² + 2bt + c = 0, which needs a unit direction, and takes the nearer root. For a sphere
// of radius 1 straight ahead at 5, b = -5, c = 24, h = 1 and t = 4.
std::optional<float> SphereHit(const Vector3& centre, float r, const Ray& ray) {
    const Vector3 oc = ray.origin - centre;
    const float b = glm::dot(ray.direction, oc);
    const float c = glm::dot(oc, oc) - r * r;
    const float h = b * b - c;
    if (h < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(h);
    if (t < 0.0f) return std::nullopt;
    return t;
}

}  // namespace

CapsuleGeometry CapsuleGeometry::Of(const Transform& t, const Vector3& center, float radius,
                                    float height, int direction) {
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 scale = glm::abs(t.lossyScale());
    // The remainder picks the two other axes: for Y (1) they are 2 and 0.
    const float other = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    CapsuleGeometry g;
    g.radius = radius * other;
    const float axisScale = scale[axis];
    // Radius 0.5 and height 2 at scale 1 leave a half segment of 0.5. A height below the diameter
    // gives 0, a sphere with a equal to b.
    const float half = std::max(0.0f, height * axisScale * 0.5f - g.radius);
    Vector3 unit(0.0f);
    unit[axis] = 1.0f;
    const Vector3 c = t.TransformPoint(center);
    const Vector3 along = t.TransformDirection(unit) * half;
    g.a = c - along;
    g.b = c + along;
    return g;
}

Vector3 CapsuleGeometry::NearestOnSegment(const Vector3& p) const {
    const Vector3 ab = b - a;
    const float length = glm::dot(ab, ab);
    // A sphere's segment has no length to divide by.
    if (length <= 0.0f) return a;
    const float s = std::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f);
    return a + ab * s;
}

std::optional<float> CapsuleGeometry::Intersect(const Ray& ray) const {
    const Vector3 inside = ray.origin - NearestOnSegment(ray.origin);
    if (glm::dot(inside, inside) <= radius * radius) return 0.0f;
    std::optional<float> best;
    auto keep = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    // The side of the cylinder between the two ends.
    const Vector3 ba = b - a;
    const Vector3 oa = ray.origin - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, ray.direction);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(ray.direction, oa);
    const float oaoa = glm::dot(oa, oa);
    // Near zero when the ray runs along the axis; then just the end spheres can be hit.
    const float qa = baba - bard * bard;
    if (baba > 0.0f && qa > 1e-12f) {
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // The hit's place along the axis, scaled by the segment's length: 0 at a and baba at
            // b. Hits beyond either end are left to the spheres.
            const float y = baoa + t * bard;
            if (t >= 0.0f && y > 0.0f && y < baba) keep(t);
        }
    }
    keep(SphereHit(a, radius, ray));
    keep(SphereHit(b, radius, ray));
    return best;
}

Bounds CapsuleGeometry::bounds() const {
    Bounds box;
    box.SetMinMax(glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius));
    return box;
}

}  // namespace engine

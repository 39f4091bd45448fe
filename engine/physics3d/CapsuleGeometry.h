#pragma once
// A capsule in world space: the segment between the centres of its two end spheres, and their
// radius. Shared by the capsule collider and the character controller.

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

class Transform;

struct CapsuleGeometry {
    Vector3 a{0.0f};
    Vector3 b{0.0f};
    float radius = 0.0f;

    // The capsule of a local centre, radius, height and axis (0 X, 1 Y, 2 Z) on a transform:
    // the radius scales with the larger of the two other axes, the height with its own.
    static CapsuleGeometry Of(const Transform& t, const Vector3& center, float radius, float height,
                              int direction);

    // Distance along the (unit) ray to the surface; 0 from inside.
    std::optional<float> Intersect(const Ray& ray) const;
    Bounds bounds() const;
    Vector3 NearestOnSegment(const Vector3& p) const;
};

}  // namespace engine

#pragma once
// 3D physics queries over the enabled colliders of the loaded scenes, and the world settings.

#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = 1e30f;

    // The pull on every rigid body that uses gravity (units per second squared).
    static Vector3 gravity;
    // Whether the overlap queries see trigger colliders.
    static bool queriesHitTriggers;

    // The nearest hit along the ray within maxDistance on the given layers; triggers are hit too.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = kAllLayers);
    // Every hit along the ray within maxDistance on the given layers, nearest first, into a
    // caller's buffer (cleared first); the number of hits.
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits,
                               float maxDistance = kInfinity, int layerMask = kAllLayers);
    // The first collider on the layers that a sphere of the radius meets on its way from the
    // origin along the direction, within maxDistance; distance is how far the centre got.
    // Between physics steps it sees the colliders as they were at the frame's first sync (the
    // step's, or the first sweep's): moves made later in the same frame show next frame.
    static std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                                const Vector3& direction,
                                                float maxDistance = kInfinity,
                                                int layerMask = DefaultRaycastLayers);
    // Whether any collider on the layers meets the capsule between the two sphere centres.
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = DefaultRaycastLayers);
    // Stops (or restarts) the simulated contact between two colliders.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
};

}  // namespace engine

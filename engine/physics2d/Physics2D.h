#pragma once
// 2D queries over the enabled colliders of the loaded scenes, on our own geometry. Rays that
// start inside a collider hit it at distance 0.

#include <limits>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr int AllLayers = LayerMask::AllLayers;
    static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    // Whether queries see trigger colliders.
    static bool queriesHitTriggers;

    // The nearest hit, or an empty one. A zero direction casts nothing.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(
        Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = DefaultRaycastLayers);
    // Every hit that passes the filter, nearest first, into results; returns how many.
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& contactFilter,
                       std::vector<RaycastHit2D>& results,
                       float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine

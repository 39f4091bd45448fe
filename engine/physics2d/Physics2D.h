#pragma once
// 2D queries over the enabled colliders of the loaded scenes, on our own geometry. Rays that
// start inside a collider hit it at distance 0. Overlap queries write into the caller's buffer
// and never allocate.

#include <limits>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr int AllLayers = LayerMask::AllLayers;
    static constexpr int DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    // Whether queries see trigger colliders.
    static bool queriesHitTriggers;
    // The pull on every dynamic 2D body (units per second squared).
    static Vector2 gravity;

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

    // The colliders the filter allows whose area meets the disc (or holds the point), in the
    // order they were enabled. The first ones go into `results` (as many as fit); the result
    // is how many there are in all, which may exceed the buffer.
    static int OverlapCircle(Vector2 point, float radius, const ContactFilter2D& contactFilter,
                             std::span<Collider2D*> results);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& contactFilter,
                            std::span<Collider2D*> results);
    // The first collider on the layers that holds the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
};

}  // namespace engine

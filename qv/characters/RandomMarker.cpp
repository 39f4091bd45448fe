/*
 * Samples a point in the collider's local space, shifts it by the collider's centre or offset, and
 * takes it to world space through the transform, so the marker's rotation and scale apply. The
 * first collider found wins, in the order 3D box, 3D sphere, 2D box, 2D circle. With none of them
 * it logs a warning and returns the marker's own position.
 */
#include "qv/characters/RandomMarker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {

float Symmetric(float half) {
    return engine::Random::Range(-half, half);
}

// Uniform in the unit ball, by rejection from the cube around it.
engine::Vector3 InsideUnitSphere() {
    // About 52% of the cube lies in the ball, so 64 misses in a row are next to impossible; the
    // limit only bounds the loop, and the centre is the fallback.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const engine::Vector3 p(Symmetric(1.0f), Symmetric(1.0f), Symmetric(1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
    return engine::Vector3(0.0f);
}

// A 2D point through the transform, keeping the marker's own depth.
engine::Vector3 Through2D(const engine::Transform& t, const engine::Vector2& local) {
    engine::Vector3 world = t.TransformPoint(engine::Vector3(local, 0.0f));
    // A tilted transform would otherwise move the point in depth.
    world.z = t.position().z;
    return world;
}

}  // namespace

engine::Vector3 RandomMarker::Position() const {
    const engine::Transform& t = *Transform();
    if (const auto* box = GetComponent<engine::BoxCollider>()) {
        const engine::Vector3 half = box->size * 0.5f;
        return t.TransformPoint(
            box->center + engine::Vector3(Symmetric(half.x), Symmetric(half.y), Symmetric(half.z)));
    }
    if (const auto* sphere = GetComponent<engine::SphereCollider>()) {
        return t.TransformPoint(sphere->center + InsideUnitSphere() * sphere->radius);
    }
    if (const auto* box2D = GetComponent<engine::BoxCollider2D>()) {
        const engine::Vector2 half = box2D->size * 0.5f;
        return Through2D(t, box2D->offset + engine::Vector2(Symmetric(half.x), Symmetric(half.y)));
    }
    if (const auto* circle = GetComponent<engine::CircleCollider2D>()) {
        const float angle = engine::Random::Range(0.0f, 2.0f * engine::Mathf::PI);
        // The square root spreads points evenly by area; without it they would crowd the centre. A
        // random value of 0.25 gives half the radius, which encloses a quarter of the area.
        const float distance = circle->radius * std::sqrt(engine::Random::value());
        return Through2D(
            t, circle->offset + distance * engine::Vector2(std::cos(angle), std::sin(angle)));
    }
    QVDebug::LogWarning("RandomMaker " + gameObject()->name +
                            " cannot get a random position - a 3D Box Collider, a 2D Box "
                            "Collider, a 3D Sphere Collider or a 2D Circle Collider is required.",
                        this);
    return t.position();
}

}  // namespace QV

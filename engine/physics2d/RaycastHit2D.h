#pragma once
// One hit of a 2D ray cast. An empty hit (no collider) reads as false.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{0.0f, 0.0f};
    Vector2 normal{0.0f, 0.0f};
    float distance = 0.0f;
    // The distance as a part of the ray's length (0 for an unlimited ray).
    float fraction = 0.0f;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine

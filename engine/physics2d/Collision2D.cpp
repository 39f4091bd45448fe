/*
 * Looks up the other object and its body through the collider at each call, giving null without
 * one.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Rigidbody2D* Collision2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine

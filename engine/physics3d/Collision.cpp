/*
 * Both lookups go through the other object's collider and give null once that reference is empty.
 */
#include "engine/physics3d/Collision.h"

#include "engine/physics3d/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine

#pragma once
// What a 3D collision callback receives: the other object's collider and body, and the
// relative velocity when the contact began.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

class Collision {
public:
    Ref<Collider> collider;       // the other object's collider
    Ref<Collider> otherCollider;  // this object's collider
    Vector3 relativeVelocity{0.0f};

    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine

#pragma once
// What a 2D collision callback receives: the other object's collider and body, and the
// relative velocity when the contact began.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Collision2D {
public:
    Ref<Collider2D> collider;       // the other object's collider
    Ref<Collider2D> otherCollider;  // this object's collider
    Vector2 relativeVelocity{0.0f, 0.0f};

    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine

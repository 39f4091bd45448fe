#pragma once
// A 2D rigid body, simulated by the host's 2D physics world in each fixed step: it moves its
// object in the XY plane and collides with the non-trigger colliders of other objects. The
// colliders on its object (and children) are its shape.

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
QV_ENUM_TABLE(RigidbodyType2D, {RigidbodyType2D::Dynamic, "Dynamic"},
              {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"})

// Bit flags.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7
};
QV_ENUM_TABLE(RigidbodyConstraints2D, {RigidbodyConstraints2D::None, "None"},
              {RigidbodyConstraints2D::FreezePositionX, "FreezePositionX"},
              {RigidbodyConstraints2D::FreezePositionY, "FreezePositionY"},
              {RigidbodyConstraints2D::FreezePosition, "FreezePosition"},
              {RigidbodyConstraints2D::FreezeRotation, "FreezeRotation"},
              {RigidbodyConstraints2D::FreezeAll, "FreezeAll"})
QV_ENUM_FLAGS(RigidbodyConstraints2D)

enum class ForceMode2D { Force = 0, Impulse = 1 };
QV_ENUM_TABLE(ForceMode2D, {ForceMode2D::Force, "Force"}, {ForceMode2D::Impulse, "Impulse"})

class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    void OnEnable() override;
    void OnDisable() override;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void isKinematic(bool value) {
        bodyType = value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    bool HasConstraint(RigidbodyConstraints2D flag) const {
        return (static_cast<int>(constraints) & static_cast<int>(flag)) == static_cast<int>(flag);
    }

    Vector2 velocity() const;
    void velocity(Vector2 value);
    float angularVelocity() const;
    void angularVelocity(float degreesPerSecond);
    // The body's position; setting it moves the body (and its object) at once.
    Vector2 position() const;
    void position(Vector2 value);
    // Degrees about Z.
    float rotation() const;
    // Moves the body to the point during the next fixed step, colliding on the way when it
    // is dynamic.
    void MovePosition(Vector2 target);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(bodyType);
        QV_FIELD(mass);
        QV_FIELD(drag);
        QV_FIELD(angularDrag);
        QV_FIELD(gravityScale);
        QV_FIELD(constraints);
    }

private:
    friend class Physics2DWorld;
    b2Body* body_ = nullptr;
    Vector2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{0.0f};
    // Where the world last put the object, to tell a move by others (a teleport).
    Vector2 lastPosition_{0.0f};
    float lastAngle_ = 0.0f;
};

}  // namespace engine

#pragma once
// A 3D rigid body, simulated by the host's 3D physics world in each fixed step. The colliders
// on its object are its shape; without one it is a small sphere.

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/RaycastHit.h"

class btRigidBody;

namespace engine {

// Bit flags.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126
};
QV_ENUM_TABLE(RigidbodyConstraints, {RigidbodyConstraints::None, "None"},
              {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
              {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
              {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
              {RigidbodyConstraints::FreezePosition, "FreezePosition"},
              {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
              {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
              {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
              {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
              {RigidbodyConstraints::FreezeAll, "FreezeAll"})
QV_ENUM_FLAGS(RigidbodyConstraints)

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
QV_ENUM_TABLE(ForceMode, {ForceMode::Force, "Force"}, {ForceMode::Impulse, "Impulse"},
              {ForceMode::VelocityChange, "VelocityChange"},
              {ForceMode::Acceleration, "Acceleration"})

class Rigidbody : public Behaviour {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // The fastest the body may turn, in radians per second.
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    void OnEnable() override;
    void OnDisable() override;

    bool HasConstraint(RigidbodyConstraints flag) const {
        return (static_cast<int>(constraints) & static_cast<int>(flag)) == static_cast<int>(flag);
    }

    Vector3 velocity() const;
    void velocity(const Vector3& value);
    Vector3 angularVelocity() const;
    void angularVelocity(const Vector3& radiansPerSecond);
    // The body's pose; setting it moves the body (and its object) at once.
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    // Reaches the pose during the next fixed step.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);
    // Force is continuous (the velocity changes by F·dt/m over the next step), Impulse an
    // instant momentum change, VelocityChange and Acceleration the same without the mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force itself, and the torque of its arm about the centre.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Whether the body's shape, swept along the direction up to maxDistance, meets a
    // collider that is not a trigger; hitInfo gets the first.
    bool SweepTest(const Vector3& direction, RaycastHit& hitInfo, float maxDistance);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(mass);
        QV_FIELD(drag);
        QV_FIELD(angularDrag);
        QV_FIELD(maxAngularVelocity);
        QV_FIELD(useGravity);
        QV_FIELD(isKinematic);
        QV_FIELD(constraints);
    }

private:
    friend class Physics3DWorld;
    btRigidBody* body_ = nullptr;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    bool hasMoveTarget_ = false;
    Vector3 moveTarget_{0.0f};
    bool hasRotationTarget_ = false;
    Quaternion rotationTarget_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 lastPosition_{0.0f};
    Quaternion lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

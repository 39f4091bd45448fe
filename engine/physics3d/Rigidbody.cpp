/*
 * Routes a rigid body's state either to its Bullet body or to the component itself. While `body_`
 * is set, velocities and pose are read from Bullet and forces go straight to it; without one,
 * velocities fall back to the stored fields and the pose to the object's transform, and forces are
 * dropped. Enabling hands the component to the physics world and disabling takes it back. Poses
 * are set through the world, whereas MovePosition and MoveRotation just leave a target behind.
 */
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Vector3 Glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
}  // namespace

void Rigidbody::OnEnable() {
    if (Physics3DWorld* world = Physics3DWorld::Get(true)) world->AddBody(this);
}

// Asks for the world without creating it, so disabling a body never makes a world just to leave
// it.
void Rigidbody::OnDisable() {
    if (Physics3DWorld* world = Physics3DWorld::Get(false)) world->RemoveBody(this);
}

Vector3 Rigidbody::velocity() const {
    return body_ ? Glm(body_->getLinearVelocity()) : velocity_;
}

// The stored copy is written even when a Bullet body exists, so the two agree right after the
// call.
void Rigidbody::velocity(const Vector3& value) {
    velocity_ = value;
    if (body_) body_->setLinearVelocity(Bt(value));
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? Glm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::angularVelocity(const Vector3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (body_) body_->setAngularVelocity(Bt(radiansPerSecond));
}

Vector3 Rigidbody::position() const {
    return body_ ? Glm(body_->getWorldTransform().getOrigin()) : transform()->position();
}

// Passes the current rotation along, because PlaceBody sets the whole pose. Without a world or a
// body the object's transform is written directly.
void Rigidbody::position(const Vector3& value) {
    if (Physics3DWorld* world = Physics3DWorld::Get(false); world && body_) {
        world->PlaceBody(this, value, rotation());
        return;
    }
    transform()->position(value);
}

Quaternion Rigidbody::rotation() const {
    if (!body_) return transform()->rotation();
    // Bullet's quaternion is read by component name, since the engine's constructor takes w first.
    const btQuaternion q = body_->getWorldTransform().getRotation();
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

void Rigidbody::rotation(const Quaternion& value) {
    if (Physics3DWorld* world = Physics3DWorld::Get(false); world && body_) {
        world->PlaceBody(this, position(), value);
        return;
    }
    transform()->rotation(value);
}

// The flag marks a pending target, so any position, the origin included, can be one. A second call
// before the target is used replaces the first.
void Rigidbody::MovePosition(const Vector3& target) {
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    hasRotationTarget_ = true;
    rotationTarget_ = target;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!body_ || isKinematic) return;
    // A mass of zero or less counts as 1, which keeps the impulse division finite.
    const float m = mass > 0.0f ? mass : 1.0f;
    // Instant changes use this body's own mass: the solver takes a changed mass at the step.
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(Bt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplied by the mass to cancel the division in the solver: 3 units of acceleration
            // on mass 2 become a force of 6.
            body_->applyCentralForce(Bt(force * m));
            break;
        case ForceMode::Impulse:
            // Changes the velocity at once: an impulse of 6 on mass 2 adds 3.
            body_->setLinearVelocity(body_->getLinearVelocity() + Bt(force / m));
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + Bt(force));
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The arm runs from the body's position to the point: a force (0, 2, 0) applied 3 units along
    // x gives the torque (0, 0, 6).
    AddTorque(glm::cross(position - this->position(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!body_ || isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(Bt(torque));
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(Bt(torque));
            break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Without the inertia: the turn rate changes by the torque itself.
            const float dt = mode == ForceMode::Acceleration ? Time::fixedDeltaTime() : 1.0f;
            // With a fixed step of 0.02, an Acceleration of 5 adds 0.1 radians per second; a
            // VelocityChange of 5 adds all 5.
            body_->setAngularVelocity(body_->getAngularVelocity() + Bt(torque * dt));
            break;
        }
    }
}

}  // namespace engine

namespace engine {

bool Rigidbody::SweepTest(const Vector3& direction, RaycastHit& hitInfo, float maxDistance) {
    Physics3DWorld* world = Physics3DWorld::Get(true);
    Collider* hit = nullptr;
    Vector3 point(0.0f);
    // A miss leaves hitInfo as the caller passed it.
    if (!world || !world->SweepBody(this, direction, maxDistance, point, hit)) return false;
    hitInfo.point = point;
    hitInfo.collider = hit;
    hitInfo.distance = glm::length(point - position());
    return true;
}

}  // namespace engine

#pragma once
// The host's 3D physics world (Bullet): made on first use, it simulates the rigid bodies in
// every fixed step against the enabled colliders of the scenes, sweeps character controllers
// and answers the overlap queries. Trigger colliders take part in queries only.

#include <memory>
#include <optional>

#include "engine/core/HostModule.h"
#include "engine/math/MathTypes.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Joint;
class Rigidbody;

class Physics3DWorld : public HostModule {
public:
    Physics3DWorld();
    ~Physics3DWorld() override;

    // The world of the current host; made and added to it when asked and missing.
    static Physics3DWorld* Get(bool create);

    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    // Puts a body and its object at a pose at once.
    void PlaceBody(Rigidbody* body, const Vector3& position, const Quaternion& rotation);

    // How far the controller gets along `motion`, sliding along what it meets; `flags` gets
    // the sides touched (CollisionFlags bits).
    Vector3 SweepController(CharacterController& controller, const Vector3& motion, int& flags);
    // Brings the controller's obstacle to where its object now is.
    void PlaceController(CharacterController& controller);

    // Whether any collider on the layers meets the capsule.
    bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                      bool hitTriggers);
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    // The first collider on the layers that a sphere meets moving from origin along a unit
    // direction, within maxDistance.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius,
                                         const Vector3& direction, float maxDistance,
                                         int layerMask);

    // Joints become constraints once both bodies are in the world.
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    // The first hit of the body's shape swept along a direction up to a distance; triggers
    // and the body's ignored pairs are no obstacles.
    bool SweepBody(Rigidbody* body, const Vector3& direction, float maxDistance, Vector3& point,
                   Collider*& hit);

    void PhysicsStep(float deltaTime) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once
// The host's 2D physics world (Box2D): made when the first 2D rigid body is enabled, it
// simulates the bodies in every fixed step against the non-trigger colliders of the scenes.
// Axis freezes are ours: Box2D only knows a fixed rotation.

#include <memory>

#include "engine/core/HostModule.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Rigidbody2D;

class Physics2DWorld : public HostModule {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    // The world of the current host; made and added to it when asked and missing.
    static Physics2DWorld* Get(bool create);

    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    // Puts a body's object where the body is (after a teleport of the body).
    void PlaceBody(Rigidbody2D* body, Vector2 position);

    void PhysicsStep(float deltaTime) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

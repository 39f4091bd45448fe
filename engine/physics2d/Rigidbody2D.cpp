/*
 * Registers the body with the 2D physics world while enabled and passes motion to and from Box2D.
 * Getters read the live b2Body if there is one, and otherwise the stored velocities or the
 * transform. Angles are in degrees here and in radians in Box2D.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    if (Physics2DWorld* world = Physics2DWorld::Get(true)) world->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2DWorld* world = Physics2DWorld::Get(false)) world->RemoveBody(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::velocity(Vector2 value) {
    // Stored even when a body exists, but the getter then prefers the body's own value.
    velocity_ = value;
    if (body_) body_->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (body_) {
        const b2Vec2 p = body_->GetPosition();
        return {p.x, p.y};
    }
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::position(Vector2 value) {
    // With a body the world does the placing; otherwise the transform is written directly and
    // keeps its z.
    if (Physics2DWorld* world = Physics2DWorld::Get(false); world && body_) {
        world->PlaceBody(this, value);
        return;
    }
    const Vector3 p = transform()->position();
    transform()->position({value.x, value.y, p.z});
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return EulerFromQuaternion(transform()->rotation()).z;
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // Nothing moves yet, and a later call replaces a target still waiting.
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a dynamic body the force is dropped, not kept for later.
    if (!body_ || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // The `true` wakes a sleeping body.
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

}  // namespace engine

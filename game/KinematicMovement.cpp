#include "game/KinematicMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "qv/core/KickStarter.h"

namespace Game {

void KinematicMovement::Start() {
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    circleCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
}

// A short ray from just inside the rim: a wall touching the piece counts.
bool KinematicMovement::HasObstacle(engine::Vector2 direction) const {
    const engine::Vector3 p = transform()->position();
    const float radius = circleCollider ? circleCollider->WorldRadius() : 0.0f;
    const engine::Vector2 origin = engine::Vector2(p.x, p.y) + direction * (radius - 0.01f);
    return static_cast<bool>(engine::Physics2D::Raycast(origin, direction, 0.02f, stopperLayer));
}

void KinematicMovement::Move(engine::Vector2 direction) {
    moveDirection = direction;
    if (!HasObstacle(direction) && rb) rb->velocity(direction * moveSpeed);
    QV::KickStarter::TurnOffQV();
}

void KinematicMovement::FixedUpdate() {
    if (moveDirection == engine::Vector2(0.0f) || !HasObstacle(moveDirection)) return;
    // Stopping once: the piece keeps no direction, so a resting piece does not switch the
    // framework on again in every later step.
    StopMovement();
}

void KinematicMovement::StopMovement() {
    if (rb) rb->velocity({0.0f, 0.0f});
    if (moveDirection == engine::Vector2(0.0f)) return;
    moveDirection = {0.0f, 0.0f};
    QV::KickStarter::TurnOnQV();
}

}  // namespace Game

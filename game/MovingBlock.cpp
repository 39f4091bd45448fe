/*
 * Slides a block by ray probes and direct position changes. The Move methods go through TryMove,
 * which only records a direction and raises isMoving; Update then does the moving. Update also
 * compares isMoving with wasMoving, so the framework is switched once per change and not every
 * frame.
 */
#include "game/MovingBlock.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "qv/core/KickStarter.h"

namespace Game {

void MovingBlock::Start() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->isKinematic(true);
    blockCollider = gameObject()->GetComponent<engine::Collider2D>();
}

float MovingBlock::ExtentAlong(engine::Vector2 direction) const {
    if (!blockCollider) return 0.0f;
    // Absolute values make left and down count like right and up: direction (-1, 0) with extents
    // 0.5 by 0.25 gives 0.5.
    const engine::Vector3 extents = blockCollider->bounds().extents;
    return std::abs(direction.x) * extents.x + std::abs(direction.y) * extents.y;
}

void MovingBlock::TryMove(engine::Vector2 direction) {
    const engine::Vector3 p = transform()->position();
    // The ray starts at the centre, so it looks 0.01 past the block's edge. A blocked move returns
    // before any state changes, and a slide already under way keeps its course.
    if (engine::Physics2D::Raycast({p.x, p.y}, direction, ExtentAlong(direction) + 0.01f,
                                   collisionMask))
        return;
    moveDirection = direction;
    isMoving = true;
}

void MovingBlock::StopMovement() {
    isMoving = false;
    moveDirection = {0.0f, 0.0f};
}

void MovingBlock::TurnQVBackOn() {
    QV::KickStarter::TurnOnQV();
}

void MovingBlock::Update() {
    if (!shouldUpdate) return;
    if (isMoving) {
        // The probe reaches as far as this frame's step, so the block stops against a wall
        // instead of stepping into it.
        const engine::Vector3 p = transform()->position();
        const float extent = ExtentAlong(moveDirection);
        const float step = moveSpeed * engine::Time::deltaTime();
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast({p.x, p.y}, moveDirection, extent + step, collisionMask);
        if (hit) {
            // The hit distance counts from the centre: 0.6 with an extent of 0.5 leaves 0.1 to
            // travel. The clamp keeps a block that already touches or overlaps from being pushed
            // backwards.
            const float travel = std::max(0.0f, hit.distance - extent);
            transform()->position(p + engine::Vector3(moveDirection * travel, 0.0f));
            engine::Log::Info("Collision detected with " + hit.collider->gameObject()->name);
            StopMovement();
        } else {
            transform()->Translate(engine::Vector3(moveDirection * step, 0.0f), false);
        }
    }
    // A stop made above is handled in this same call; one made from outside waits for the next
    // Update that runs with shouldUpdate set.
    if (isMoving != wasMoving) {
        if (isMoving) {
            QV::KickStarter::TurnOffQV();
        } else {
            QV::KickStarter::TurnOnQV();
        }
    }
    wasMoving = isMoving;
}

}  // namespace Game

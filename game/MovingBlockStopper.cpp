/*
 * Stops a MovingBlock whose collider enters the trigger; the block's own Update then notices the
 * cleared flag and turns the framework back on.
 */
#include "game/MovingBlockStopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "game/MovingBlock.h"

namespace Game {

void MovingBlockStopper::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) {
        if (auto* block = other->gameObject()->GetComponent<MovingBlock>()) block->StopMovement();
    }
    engine::Log::Info("MovingBlockStopper script working");
}

}  // namespace Game

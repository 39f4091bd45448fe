/*
 * Updates the shared FlappyScore when a collider tagged "FlappyShip" enters; other colliders, or a
 * missing score instance, change nothing.
 */
#include "game/PipeIncreaseScore.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/FlappyScore.h"

namespace Game {

void PipeIncreaseScore::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("FlappyShip")) return;
    if (FlappyScore* score = FlappyScore::instance.get()) score->UpdateScore();
}

}  // namespace Game

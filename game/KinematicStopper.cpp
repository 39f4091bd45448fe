/*
 * Halts a sliding KinematicMovement piece whose collider enters this trigger; objects without that
 * component pass unaffected.
 */
#include "game/KinematicStopper.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "game/KinematicMovement.h"

namespace Game {

void KinematicStopper::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    if (auto* piece = other->gameObject()->GetComponent<KinematicMovement>()) piece->StopMovement();
}

}  // namespace Game

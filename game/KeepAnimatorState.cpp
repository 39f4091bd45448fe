/*
 * Sets the flag once, in Awake, on the assigned animator or else the object's own; with neither,
 * nothing happens.
 */
#include "game/KeepAnimatorState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace Game {

void KeepAnimatorState::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* found = animator.get()) found->keepAnimatorStateOnDisable = true;
}

}  // namespace Game

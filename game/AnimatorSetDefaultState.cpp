/*
 * Awake finds the animator and logs an error if there is none; Start then plays the named state on
 * layer 0 from time 0.
 */
#include "game/AnimatorSetDefaultState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void AnimatorSetDefaultState::Awake() {
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (!animator) engine::Log::Error("Animator component not found!", this);
}

void AnimatorSetDefaultState::Start() {
    engine::Animator* found = animator.get();
    // An empty state name leaves the animator as it is.
    if (!found || defaultStateName.empty()) return;
    found->Play(defaultStateName, 0, 0.0f);
}

}  // namespace Game

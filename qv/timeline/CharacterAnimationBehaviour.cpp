/*
 * Finds the bound character and marks it as held by a shot or free again. Claim and Release act on
 * the character cached by ResolveCharacter, so that call must come first.
 */
#include "qv/timeline/CharacterAnimationBehaviour.h"

#include "engine/timeline/PlayableGraph.h"
#include "qv/characters/Char.h"

namespace QV {

Char* CharacterAnimationBehaviour::ResolveCharacter() {
    character = engine::PlayableGraph::As<Char>(playerData.get());
    return character.get();
}

void CharacterAnimationBehaviour::Claim() {
    if (Char* c = character.get()) c->ActiveCharacterAnimationShot(activeShot);
}

void CharacterAnimationBehaviour::Release() {
    Char* c = character.get();
    // A claim made since by another shot stays in place.
    if (c && c->ActiveCharacterAnimationShot() == activeShot)
        c->ActiveCharacterAnimationShot(nullptr);
}

void CharacterAnimationBehaviour::OnBehaviourPause() {
    Release();
    // Otherwise a resumed clip would take a jump for movement: paused at x 2 and resumed at x 9
    // would read as a step of 7.
    lastFramePosition = engine::Vector3(0.0f);
}

}  // namespace QV

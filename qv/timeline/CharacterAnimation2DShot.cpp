/*
 * Builds the playing behaviour of a 2D clip from a copy of the clip's settings, so later edits to
 * the shot do not reach a behaviour already made.
 */
#include "qv/timeline/CharacterAnimation2DShot.h"

#include "qv/timeline/CharacterAnimation2DBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> CharacterAnimation2DShot::CreatePlayable(
    engine::PlayableGraph&, engine::GameObject*) {
    auto behaviour = std::make_unique<CharacterAnimation2DBehaviour>();
    // The shot's own address is the token that Claim stores and Release compares.
    behaviour->activeShot = this;
    behaviour->forceDirection = forceDirection;
    behaviour->charDirection = charDirection;
    behaviour->turnInstantly = turnInstantly;
    behaviour->moveSpeed = moveSpeed;
    return behaviour;
}

}  // namespace QV

/*
 * Builds the 3D behaviour with the clip's factors turned into parameter units: the default 1.0
 * becomes 0.5 for movement and 0.02 for turning.
 */
#include "qv/timeline/CharacterAnimation3DShot.h"

#include "qv/timeline/CharacterAnimation3DBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> CharacterAnimation3DShot::CreatePlayable(
    engine::PlayableGraph&, engine::GameObject*) {
    auto behaviour = std::make_unique<CharacterAnimation3DBehaviour>();
    behaviour->activeShot = this;
    behaviour->moveScaleFactor = moveScaleFactor * 0.5f;
    behaviour->turnScaleFactor = turnScaleFactor * 0.02f;
    return behaviour;
}

}  // namespace QV

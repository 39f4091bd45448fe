/*
 * Turns a fade clip into its playing behaviour by handing over the texture; without a texture the
 * behaviour's IsValid is false and the mixer skips it.
 */
#include "qv/timeline/CameraFadeShot.h"

#include "qv/timeline/CameraFadePlayableBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> CameraFadeShot::CreatePlayable(engine::PlayableGraph&,
                                                                          engine::GameObject*) {
    auto behaviour = std::make_unique<CameraFadePlayableBehaviour>();
    behaviour->overlayTexture = overlayTexture.get();
    return behaviour;
}

}  // namespace QV

/*
 * Turns a shot's settings into the behaviour a playing graph evaluates, resolving the camera
 * reference against that graph and copying the shake and both switches as they stand.
 */
#include "qv/timeline/MainCameraShot.h"

#include "qv/timeline/MainCameraPlayableBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> MainCameraShot::CreatePlayable(
    engine::PlayableGraph& graph, engine::GameObject*) {
    auto behaviour = std::make_unique<MainCameraPlayableBehaviour>();
    behaviour->gameCamera = gameCamera.Resolve(graph);
    behaviour->shakeIntensity = shakeIntensity;
    behaviour->callCustomEvents = callCustomEvents;
    behaviour->setsCameraAfterRunning = setsCameraAfterRunning;
    return behaviour;
}

}  // namespace QV

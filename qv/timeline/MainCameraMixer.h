#pragma once
// Mixes the camera shots of one track into the main camera every evaluated frame: at most two
// active shots, the one blended toward chosen by their local times, their shakes weighted;
// releases the main camera when the timeline stops.

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "qv/cameras/_Camera.h"

namespace QV {

class MainCamera;

class MainCameraMixer : public engine::PlayableMixer {
public:
    explicit MainCameraMixer(int inputCount = 0) : inputCount(inputCount) {}

    int inputCount = 0;
    // The camera reported as current last frame.
    engine::Ref<_Camera> lastFrameCamera;
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    void ProcessFrame(std::span<const engine::PlayableInput> inputs) override;
    void OnGraphStop(std::span<const engine::PlayableInput> inputs) override;

private:
    // The main camera of the last frame: a stop may come while the scene is being torn down,
    // when the scene can no longer be searched for it.
    engine::Ref<MainCamera> mainCamera_;
};

}  // namespace QV

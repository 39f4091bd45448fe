#pragma once
// Lays the later of at most two active fade clips over the screen at its weight; no active
// clip, or the timeline's stop, switches the fade override off.

#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class MainCamera;

class CameraFadeMixer : public engine::PlayableMixer {
public:
    explicit CameraFadeMixer(int inputCount = 0) : inputCount(inputCount) {}

    int inputCount = 0;

    void ProcessFrame(std::span<const engine::PlayableInput> inputs) override;
    void OnGraphStop(std::span<const engine::PlayableInput> inputs) override;

private:
    // The main camera of the last frame: a stop may come while the scene is being torn down,
    // when the scene can no longer be searched for it.
    engine::Ref<MainCamera> mainCamera_;
};

}  // namespace QV

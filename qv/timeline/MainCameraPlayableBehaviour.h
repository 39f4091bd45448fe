#pragma once
// One camera shot while its timeline plays: the game camera it shows and its shake.

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "qv/cameras/_Camera.h"

namespace QV {

class MainCameraPlayableBehaviour : public engine::PlayableBehaviour {
public:
    engine::Ref<_Camera> gameCamera;
    float shakeIntensity = 0.0f;
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    bool IsValid() const { return static_cast<bool>(gameCamera); }
};

}  // namespace QV

#pragma once
// A clip of the main-camera track: the game camera the shot shows (a scene reference the
// director resolves) and how hard it shakes. The two switches come from the track.

#include "engine/timeline/PlayableAsset.h"
#include "qv/cameras/_Camera.h"

namespace QV {

class MainCameraShot : public engine::PlayableAsset {
public:
    engine::ExposedReference<_Camera> gameCamera;
    float shakeIntensity = 0.0f;
    bool callCustomEvents = false;
    bool setsCameraAfterRunning = false;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::PlayableAsset);
        QV_FIELD(gameCamera);
        QV_FIELD(shakeIntensity);
    }
};

}  // namespace QV

#pragma once
// A clip of the camera-fade track: the texture laid over the screen, as opaque as the clip's
// weight.

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/PlayableAsset.h"

namespace QV {

class CameraFadeShot : public engine::PlayableAsset {
public:
    engine::Ref<engine::Texture2D> overlayTexture;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::PlayableAsset);
        QV_FIELD(overlayTexture);
    }
};

}  // namespace QV

#pragma once
// A timeline track of fade clips that overrides the main camera's fade while it plays.

#include "engine/timeline/TrackAsset.h"

namespace QV {

class CameraFadeTrack : public engine::TrackAsset {
public:
    std::unique_ptr<engine::PlayableMixer> CreateTrackMixer(engine::PlayableGraph& graph,
                                                            engine::GameObject* owner,
                                                            int inputCount) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::TrackAsset);
    }
};

}  // namespace QV

#pragma once
// A timeline track of head-turn clips for its bound character.

#include "engine/timeline/TrackAsset.h"

namespace QV {

class HeadTurnTrack : public engine::TrackAsset {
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

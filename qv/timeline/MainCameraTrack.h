#pragma once
// A timeline track of camera shots that drives the main camera while the timeline plays.

#include "engine/timeline/TrackAsset.h"

namespace QV {

class MainCameraTrack : public engine::TrackAsset {
public:
    // Raise the switch-camera event whenever the shown camera changes.
    bool callCustomEvents = false;
    // Leave the last fully shown shot's camera attached when the timeline ends.
    bool setsCameraAfterRunning = false;

    std::unique_ptr<engine::PlayableMixer> CreateTrackMixer(engine::PlayableGraph& graph,
                                                            engine::GameObject* owner,
                                                            int inputCount) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::TrackAsset);
        QV_FIELD(callCustomEvents);
        QV_FIELD(setsCameraAfterRunning);
    }
};

}  // namespace QV

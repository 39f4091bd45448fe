#pragma once
// A track that moves its bound object between keyed positions: how a timeline walks a
// character or slides a prop. Between keys the position is interpolated linearly; before the
// first key the object is left alone, after the last it holds there.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/timeline/TrackAsset.h"

namespace engine {

struct TransformKey {
    double time = 0.0;
    Vector3 position{0.0f};

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(time);
        QV_FIELD(position);
    }
};

class TransformTrack : public TrackAsset {
public:
    // In time order.
    std::vector<TransformKey> keys;

    std::unique_ptr<PlayableMixer> CreateTrackMixer(PlayableGraph& graph, GameObject* owner,
                                                    int inputCount) override;
    double Duration() const override;
    // The keyed position at a time (keys sorted by time); none before the first key.
    static bool PositionAt(const std::vector<TransformKey>& keys, double time, Vector3& out);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(TrackAsset);
        QV_FIELD(keys);
    }
};

}  // namespace engine

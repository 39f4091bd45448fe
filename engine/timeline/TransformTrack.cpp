/*
 * Moves the bound transform along timed position keys. Each play's mixer gets its own sorted copy
 * of the keys, and each frame it asks PositionAt for the place at the graph's time. The track's
 * clips have no part in the position, though they can lengthen the track.
 */
#include "engine/timeline/TransformTrack.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {

class TransformTrackMixer : public PlayableMixer {
public:
    explicit TransformTrackMixer(std::vector<TransformKey> keys) : keys_(std::move(keys)) {}

    void ProcessFrame(std::span<const PlayableInput>) override {
        Transform* target = PlayableGraph::As<Transform>(playerData.get());
        Vector3 position;
        // Before the first key, or with no transform bound, the object is left where it is.
        if (target && TransformTrack::PositionAt(keys_, graphTime, position))
            target->position(position);
    }
    void OnGraphStop(std::span<const PlayableInput>) override {}

private:
    std::vector<TransformKey> keys_;
};

}  // namespace

std::unique_ptr<PlayableMixer> TransformTrack::CreateTrackMixer(PlayableGraph&, GameObject*, int) {
    std::vector<TransformKey> sorted = keys;
    // PositionAt needs keys in time order; the stable sort keeps keys of equal time in authored
    // order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
    return std::make_unique<TransformTrackMixer>(std::move(sorted));
}

double TransformTrack::Duration() const {
    double end = TrackAsset::Duration();
    for (const TransformKey& key : keys) end = std::max(end, key.time);
    return end;
}

bool TransformTrack::PositionAt(const std::vector<TransformKey>& keys, double time, Vector3& out) {
    if (keys.empty() || time < keys.front().time) return false;
    if (time == keys.front().time) {
        out = keys.front().position;
        return true;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const TransformKey& a = keys[i - 1];
        const TransformKey& b = keys[i];
        if (time > b.time) continue;
        const double span = b.time - a.time;
        // Keys at 1 and 3 with x 0 and 10 give t 0.75 and x 7.5 at time 2.5.
        const float t = span > 0.0 ? static_cast<float>((time - a.time) / span) : 1.0f;
        out = a.position + (b.position - a.position) * t;
        return true;
    }
    // Past the last key the position stays there.
    out = keys.back().position;
    return true;
}

}  // namespace engine

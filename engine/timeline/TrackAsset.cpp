/*
 * Builds the runtime instance of an authored track and finds where its last clip ends.
 */
#include "engine/timeline/TrackAsset.h"

#include <algorithm>

namespace engine {

std::unique_ptr<PlayableMixer> TrackAsset::CreateTrackMixer(PlayableGraph&, GameObject*, int) {
    return nullptr;
}

double TrackAsset::Duration() const {
    double end = 0.0;
    for (const TimelineClip& clip : clips) end = std::max(end, clip.end());
    return end;
}

TimelineTrackInstance TrackAsset::CreateInstance(PlayableGraph& graph, GameObject* owner) {
    std::unique_ptr<PlayableMixer> mixer =
        CreateTrackMixer(graph, owner, static_cast<int>(clips.size()));
    std::vector<TimelineTrackInstance::Clip> placed;
    placed.reserve(clips.size());
    for (TimelineClip& clip : clips) {
        // A clip without a behaviour still takes its place, so the mixer's inputs line up with the
        // authored clips.
        std::unique_ptr<PlayableBehaviour> behaviour =
            clip.asset ? clip.asset->CreatePlayable(graph, owner) : nullptr;
        // Negative lengths and blends become 0. A clip of duration -2 is thus never active, as no
        // time is both at or after its start and before its end.
        placed.push_back({clip.start, std::max(0.0, clip.duration), std::move(behaviour),
                          std::max(0.0, clip.blendInDuration),
                          std::max(0.0, clip.blendOutDuration)});
    }
    return TimelineTrackInstance(std::move(mixer), std::move(placed));
}

}  // namespace engine

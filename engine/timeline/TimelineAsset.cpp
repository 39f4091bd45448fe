/*
 * Works out how long a timeline lasts and hands out its tracks by index.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine {

double TimelineAsset::duration() const {
    if (fixedDuration > 0.0) return fixedDuration;
    double end = 0.0;
    for (const auto& track : tracks) {
        if (track) end = std::max(end, track->Duration());
    }
    return end;
}

// A null result can also come from an empty slot inside the range.
TrackAsset* TimelineAsset::GetOutputTrack(int index) const {
    if (index < 0 || index >= outputTrackCount()) return nullptr;
    return tracks[static_cast<size_t>(index)].get();
}

}  // namespace engine

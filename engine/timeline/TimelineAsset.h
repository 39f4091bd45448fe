#pragma once
// An authored timeline: its tracks, in evaluation order. A track of a kind the registry does
// not know is reported when the file is read and left out; the rest still play.

#include <memory>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/timeline/TrackAsset.h"

namespace engine {

class TimelineAsset : public ScriptableObject {
public:
    std::vector<std::unique_ptr<TrackAsset>> tracks;
    // The length of the timeline; 0 means up to the end of its last clip or key.
    double fixedDuration = 0.0;

    double duration() const;
    // The tracks a director binds objects to, by index; none outside the list.
    int outputTrackCount() const { return static_cast<int>(tracks.size()); }
    TrackAsset* GetOutputTrack(int index) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(tracks);
        QV_FIELD(fixedDuration);
    }
};

}  // namespace engine

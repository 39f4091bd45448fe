#pragma once
// One authored track of a timeline: its clips placed in time and the kind of mixer that
// combines them. Track kinds are made by name through the type registry.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/TimelineTrackInstance.h"

namespace engine {

struct TimelineClip {
    std::string displayName;
    double start = 0.0;
    double duration = 1.0;
    double blendInDuration = 0.0;
    double blendOutDuration = 0.0;
    std::unique_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(displayName);
        QV_FIELD(start);
        QV_FIELD(duration);
        QV_FIELD(blendInDuration);
        QV_FIELD(blendOutDuration);
        QV_FIELD(asset);
    }
};

class TrackAsset : public Object {
public:
    std::string name;
    bool muted = false;
    std::vector<TimelineClip> clips;

    // The mixer of a play with inputCount clips; a track without one returns null.
    virtual std::unique_ptr<PlayableMixer> CreateTrackMixer(PlayableGraph& graph, GameObject* owner,
                                                            int inputCount);
    // The latest time the track acts at.
    virtual double Duration() const;
    // The mixer first (it may prepare the clips), then a behaviour per clip.
    TimelineTrackInstance CreateInstance(PlayableGraph& graph, GameObject* owner);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(muted);
        QV_FIELD(clips);
    }
};

}  // namespace engine

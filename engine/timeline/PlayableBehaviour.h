#pragma once
// What a timeline clip or track runs: the clip's behaviour hears when its clip starts and
// each frame while the clip is active; a track's mixer hears every frame with the weights and
// local times of all its clips, and the stop of the timeline. Both see the object the track
// is bound to (playerData), resolved by the director when the graph was built.

#include <span>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
    virtual void ProcessFrame() {}

    // The track's bound object (none when the track is unbound).
    Ref<Object> playerData;
};

struct PlayableInput {
    PlayableBehaviour* behaviour = nullptr;
    // 0 while the clip is inactive; ramps over the clip's blend-in and blend-out.
    float weight = 0.0f;
    // Seconds since the clip's start, and its length.
    double localTime = 0.0;
    double duration = 0.0;
};

class PlayableMixer {
public:
    virtual ~PlayableMixer() = default;
    virtual void ProcessFrame(std::span<const PlayableInput> inputs) = 0;
    virtual void OnGraphStop(std::span<const PlayableInput> inputs) = 0;

    Ref<Object> playerData;
    // The timeline is playing (not paused or stopped) while it is evaluated.
    bool graphPlaying = true;
    // The timeline's time at this evaluation.
    double graphTime = 0.0;
};

}  // namespace engine

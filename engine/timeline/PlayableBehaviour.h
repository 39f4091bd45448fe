#pragma once
// What a timeline clip or track runs: the clip's behaviour hears when its clip starts and
// each frame while the clip is active; a track's mixer hears every frame with the weights of
// all its clips (1 while a clip is active, else 0) and the stop of the timeline.

#include <span>

namespace engine {

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay() {}
    virtual void OnBehaviourPause() {}
    virtual void ProcessFrame() {}
};

struct PlayableInput {
    PlayableBehaviour* behaviour = nullptr;
    float weight = 0.0f;
};

class PlayableMixer {
public:
    virtual ~PlayableMixer() = default;
    virtual void ProcessFrame(std::span<const PlayableInput> inputs) = 0;
    virtual void OnGraphStop(std::span<const PlayableInput> inputs) = 0;
};

}  // namespace engine

#pragma once
// One track of a playing timeline: its clips' behaviours placed in time and the track's
// mixer. The director (or a test) evaluates it at the timeline's time each frame.

#include <memory>
#include <vector>

#include "engine/timeline/PlayableBehaviour.h"

namespace engine {

class TimelineTrackInstance {
public:
    struct Clip {
        double start = 0.0;
        double duration = 0.0;
        std::unique_ptr<PlayableBehaviour> behaviour;
        // Seconds over which the weight rises from 0 at the start and falls to 0 at the end.
        double blendIn = 0.0;
        double blendOut = 0.0;
    };

    TimelineTrackInstance(std::unique_ptr<PlayableMixer> mixer, std::vector<Clip> clips);

    // A clip is active for start <= time < start + duration. Entering one plays it; each
    // active clip then processes the frame, and the mixer processes it last.
    void Evaluate(double time);
    // The timeline stops: active clips pause and the mixer hears the stop.
    void Stop();
    // The object the clips and the mixer act on.
    void Bind(Object* target);

    PlayableMixer* mixer() const { return mixer_.get(); }
    const std::vector<PlayableInput>& inputs() const { return inputs_; }

    // The weight of a clip at a local time: the blends ramp linearly; overlapping blends
    // multiply, so a clip shorter than its two blends never reaches 1.
    static float WeightAt(const Clip& clip, double localTime);

private:
    std::unique_ptr<PlayableMixer> mixer_;
    std::vector<Clip> clips_;
    std::vector<PlayableInput> inputs_;
    std::vector<bool> active_;
};

}  // namespace engine

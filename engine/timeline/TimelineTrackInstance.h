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
    };

    TimelineTrackInstance(std::unique_ptr<PlayableMixer> mixer, std::vector<Clip> clips);

    // A clip is active for start <= time < start + duration. Entering one plays it; each
    // active clip then processes the frame, and the mixer processes it last.
    void Evaluate(double time);
    // The timeline stops: active clips pause and the mixer hears the stop.
    void Stop();

    PlayableMixer* mixer() const { return mixer_.get(); }

private:
    std::unique_ptr<PlayableMixer> mixer_;
    std::vector<Clip> clips_;
    std::vector<PlayableInput> inputs_;
    std::vector<bool> active_;
};

}  // namespace engine

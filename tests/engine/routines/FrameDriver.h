#pragma once
// The host's frame in miniature: a Clock, fixed steps with the FixedUpdate slot, then the
// Update and EndOfFrame slots. Tests start routines between StartFrame and FinishFrame, where
// the host runs Update callbacks.

#include <string>

#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Clock.h"

namespace engine::test {

enum class Phase { Outside, FixedUpdate, Update, EndOfFrame };

inline const char* PhaseName(Phase p) {
    switch (p) {
        case Phase::Outside:
            return "Outside";
        case Phase::FixedUpdate:
            return "FixedUpdate";
        case Phase::Update:
            return "Update";
        case Phase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

struct Moment {
    int frame = 0;
    Phase phase = Phase::Outside;
    int fixedSteps = 0;  // fixed steps run so far, this one included
};

class FrameDriver {
public:
    explicit FrameDriver(float dt = 0.25f, float fixedDeltaTime = 0.125f) : dt_(dt) {
        clock.fixedDeltaTime(fixedDeltaTime);
        scheduler.SetClock(&clock);
    }

    void StartFrame() {
        clock.BeginFrame(dt_);
        const int steps = clock.FixedStepsDue();
        for (int i = 0; i < steps; ++i) {
            clock.BeginFixedStep();
            ++fixedSteps_;
            Run(Phase::FixedUpdate, RoutineSlot::FixedUpdate);
            clock.EndFixedStep();
        }
    }
    void FinishFrame() {
        Run(Phase::Update, RoutineSlot::Update);
        Run(Phase::EndOfFrame, RoutineSlot::EndOfFrame);
    }
    void Frame() {
        StartFrame();
        FinishFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Moment Now() const { return {clock.frameCount(), phase_, fixedSteps_}; }
    std::string Where() const {
        return "f" + std::to_string(clock.frameCount()) + " " + PhaseName(phase_);
    }

    Clock clock;
    RoutineScheduler scheduler;

private:
    void Run(Phase phase, RoutineSlot slot) {
        phase_ = phase;
        scheduler.RunSlot(slot);
        phase_ = Phase::Outside;
    }

    float dt_;
    Phase phase_ = Phase::Outside;
    int fixedSteps_ = 0;
};

}  // namespace engine::test

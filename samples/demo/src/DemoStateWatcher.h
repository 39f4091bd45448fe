#pragma once
// Sample script: reports the framework's game-state changes and, on a timetable, forces a
// pause and switches the framework off and on, so the demo shows the frame driver at work.

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "qv/core/GameState.h"

namespace qvplay {

class DemoStateWatcher : public engine::Behaviour {
public:
    float pauseAt = 1.5f;    // game seconds; a forced pause stops game time
    float resumeAfter = 0.5f; // real seconds of pause
    float switchOffAt = 3.5f;
    float switchOnAfter = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(pauseAt);
        QV_FIELD(resumeAfter);
        QV_FIELD(switchOffAt);
        QV_FIELD(switchOnAfter);
    }

private:
    engine::ScopedConnection enter_;
    engine::ScopedConnection exit_;
    float pausedSince_ = -1;
    float offSince_ = -1;
    bool paused_ = false;
    bool switchedOff_ = false;
};

}  // namespace qvplay

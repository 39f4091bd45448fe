/*
 * Passes a fixed scale or a curve to PlayerInput, which owns the game's time scale. A fixed scale
 * returns 0 at once; a curve can hold the list until PlayerInput has no curve left.
 */
#include "qv/actions/engine/ActionTimescale.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionTimescale::AssignValues(std::vector<ActionParameter>* parameters) {
    // A negative value becomes 0, which Start then refuses with a warning. NaN passes through,
    // since std::max returns its first argument when the comparison is false, and is caught by the
    // isfinite test.
    timeScale = std::max(AssignFloat(parameters, parameterID, timeScale), 0.0f);
}

float ActionTimescale::Start() {
    isRunning = true;
    PlayerInput* input = KickStarter::playerInput();
    if (useTimeCurve) {
        if (timeCurve.length() == 0) return 0.0f;
        if (input) input->SetTimeCurve(&timeCurve, affectFixedDeltaTime);
        return willWait ? defaultPauseTime : 0.0f;
    }
    if (!std::isfinite(timeScale)) {
        LogWarning(fmt::format("{}: cannot set timescale to {} - it must be a finite number.",
                               Title(), timeScale));
    } else if (timeScale > 0.0f) {
        // This only warns: a scale of 1.5 is still applied.
        WarnAboveRange();
        if (input) input->SetTimeScale(timeScale, affectFixedDeltaTime);
    } else {
        LogWarning("Cannot set timescale to zero!");
    }
    return 0.0f;
}

void ActionTimescale::WarnAboveRange() const {
    // Faster than real time still works, but the clock then drops fixed steps it cannot fit
    // into a frame.
    if (timeScale <= 1.0f) return;
    LogWarning(fmt::format("{}: timescale {} is above 1, the top of its range.", Title(),
                           timeScale));
}

float ActionTimescale::Run() {
    if (!isRunning) return Start();
    const PlayerInput* input = KickStarter::playerInput();
    // Without a PlayerInput there is nothing to wait for, so the action ends here.
    if (input && input->HasTimeCurve()) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

}  // namespace QV

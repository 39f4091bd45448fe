#include "qv/actions/engine/ActionTimescale.h"

#include <algorithm>

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionTimescale::AssignValues(std::vector<ActionParameter>* parameters) {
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
    if (timeScale > 0.0f) {
        if (input) input->SetTimeScale(timeScale, affectFixedDeltaTime);
    } else {
        LogWarning("Cannot set timescale to zero!");
    }
    return 0.0f;
}

float ActionTimescale::Run() {
    if (!isRunning) return Start();
    const PlayerInput* input = KickStarter::playerInput();
    if (input && input->HasTimeCurve()) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

}  // namespace QV

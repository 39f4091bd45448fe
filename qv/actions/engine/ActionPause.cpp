/*
 * The first Run sets isRunning and returns the wait; the next clears it and returns 0, so nothing
 * more is waited.
 */
#include "qv/actions/engine/ActionPause.h"

namespace QV {

void ActionPause::AssignValues(std::vector<ActionParameter>* parameters) {
    timeToPause = AssignFloat(parameters, parameterID, timeToPause);
}

float ActionPause::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    return timeToPause < 0.0f ? defaultPauseTime : timeToPause;
}

}  // namespace QV

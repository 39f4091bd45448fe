/*
 * Passes the configured kind, name and value to the player input, or does nothing without one.
 */
#include "qv/actions/input/ActionInputSimulate.h"

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

float ActionInputSimulate::Run() {
    if (PlayerInput* input = KickStarter::playerInput()) {
        input->SimulateInput(simulateInput, inputAxis, simulateValue);
    }
    return 0.0f;
}

}  // namespace QV

/*
 * Finds an active input by its ID in the settings and sets its enabled state, logging a warning
 * when the list or the ID is missing.
 */
#include "qv/actions/input/ActionInputActive.h"

#include "qv/control/ActiveInput.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

float ActionInputActive::Run() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->activeInputs.empty()) {
        LogWarning("No Active Inputs found! Is the Settings Manager assigned properly?");
        return 0.0f;
    }
    for (ActiveInput& activeInput : settings->activeInputs) {
        if (activeInput.ID != activeInputID) continue;
        // The first match ends the search, so a later entry with the same ID keeps its state.
        activeInput.IsEnabled(newState);
        return 0.0f;
    }
    LogWarning("Couldn't find the Active Input with ID=" + std::to_string(activeInputID));
    return 0.0f;
}

}  // namespace QV

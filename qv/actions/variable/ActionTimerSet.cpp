/*
 * Finds a timer by its ID in the Variables Manager and passes it the chosen command. A missing
 * manager, an empty timer list or an unknown ID leads to a warning and no command, and Run returns
 * 0 in each case.
 */
#include "qv/actions/variable/ActionTimerSet.h"

#include "qv/core/KickStarter.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

float ActionTimerSet::Run() {
    VariablesManager* manager = KickStarter::variablesManager();
    // The null test comes first because timers is read through the same pointer.
    if (!manager || manager->timers.empty()) {
        LogWarning("No Timers found! Is the Variables Manager assigned properly?");
        return 0.0f;
    }
    Timer* timer = manager->GetTimer(timerID);
    if (!timer) {
        LogWarning("Couldn't find the Timer with ID=" + std::to_string(timerID));
        return 0.0f;
    }
    switch (timerMethod) {
        case TimerMethod::Start:
            timer->Start();
            break;
        case TimerMethod::Resume:
            // resetTicker counts only here; Start and Stop do not take it.
            timer->Resume(resetTicker);
            break;
        case TimerMethod::Stop:
            timer->Stop();
            break;
    }
    return 0.0f;
}

}  // namespace QV

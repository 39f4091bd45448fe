/*
 * The first Run raises isRunning and returns defaultPauseTime; the next clears it and returns 0,
 * ending the wait.
 */
#include "qv/actionlists/ActionTemplate.h"

namespace QV {

ActionTemplate::ActionTemplate() {
    title = "Template";
    description = "This is a blank Action template.";
}

float ActionTemplate::Run() {
    if (!isRunning) {
        isRunning = true;
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

}  // namespace QV

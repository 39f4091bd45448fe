/*
 * Passes the action's filters to the dialog in one call and finishes at once, even without a
 * dialog.
 */
#include "qv/actions/dialogue/ActionSpeechStop.h"

#include "qv/core/KickStarter.h"
#include "qv/speech/Dialog.h"

namespace QV {

float ActionSpeechStop::Run() {
    if (Dialog* dialog = KickStarter::dialog()) {
        dialog->KillDialog(true, forceMenus, speechMenuLimit, speechMenuType, limitToCharacters);
    }
    return 0.0f;
}

}  // namespace QV

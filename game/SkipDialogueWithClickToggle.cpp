/*
 * Sets two switches on the SpeechManager, displayForever and canSkipWithMouseClicks. The methods
 * do nothing when there is no manager.
 */
#include "game/SkipDialogueWithClickToggle.h"

#include "qv/core/KickStarter.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

// Does not flip a state but reads it from the global variable, so that variable must be set before
// the call.
void SkipDialogueWithClickToggle::toggleSkipDialogue() {
    SpeechManager* speech = KickStarter::speechManager();
    GVar* mode = GlobalVariables::GetVariable("DisplaySubtitlesUntilSkipped");
    if (!speech || !mode) return;
    // A value of 1 gives skipDialogueOnClick true and displayForever false; any other value gives
    // the reverse.
    skipDialogueOnClick = mode->IntegerValue() == 1;
    speech->displayForever = mode->IntegerValue() != 1;
}

void SkipDialogueWithClickToggle::skipDialogueOff() {
    if (SpeechManager* speech = KickStarter::speechManager()) speech->displayForever = false;
}

void SkipDialogueWithClickToggle::skipDialogueOn() {
    if (SpeechManager* speech = KickStarter::speechManager()) speech->displayForever = true;
}

void SkipDialogueWithClickToggle::skipDialogueOffForCutscene() {
    if (SpeechManager* speech = KickStarter::speechManager()) {
        // The earlier settings are not stored, so nothing here can bring them back exactly.
        speech->displayForever = false;
        speech->canSkipWithMouseClicks = false;
    }
}

void SkipDialogueWithClickToggle::skipDialogueOnForCutscene() {
    if (SpeechManager* speech = KickStarter::speechManager()) {
        speech->canSkipWithMouseClicks = true;
        speech->displayForever = skipDialogueOnClick;
    }
}

}  // namespace QV

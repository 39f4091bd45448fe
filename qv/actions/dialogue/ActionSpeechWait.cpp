/*
 * Holds the list while speech plays, be it one speaker's, the narration, a line ID or any.
 * AssignValues settles the speaker or line, then each Run asks IsPlaying afresh and returns
 * defaultPauseTime until it says no. isRunning separates the first check from the later ones.
 */
#include "qv/actions/dialogue/ActionSpeechWait.h"

#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/speech/Dialog.h"

namespace QV {

void ActionSpeechWait::AssignValues(std::vector<ActionParameter>* parameters) {
    switch (speechWaitMethod) {
        case SpeechWaitMethod::Speaker:
            if (isPlayer) {
                runtimeSpeaker = AssignPlayer(playerID, parameters, playerParameterID);
            } else {
                runtimeSpeaker =
                    AssignFile<Char>(parameters, parameterID, constantID, speaker.get());
            }
            break;
        case SpeechWaitMethod::LineID:
            // Overwrites the authored ID, so a later call passes in this result.
            lineID = AssignInteger(parameters, lineIDParameterID, lineID);
            break;
        case SpeechWaitMethod::AnySpeech:
            break;
    }
}

bool ActionSpeechWait::IsPlaying() const {
    const Dialog* dialog = KickStarter::dialog();
    if (!dialog) return false;
    switch (speechWaitMethod) {
        case SpeechWaitMethod::Speaker: {
            const Char* c = runtimeSpeaker.get();
            // An empty speaker means narration here, not an immediate finish.
            return c ? dialog->CharacterIsSpeaking(c) : dialog->NarrationIsPlaying();
        }
        case SpeechWaitMethod::LineID:
            return dialog->LineIsPlaying(lineID);
        case SpeechWaitMethod::AnySpeech:
            return dialog->IsAnySpeechPlaying(false);
    }
    return false;
}

float ActionSpeechWait::Run() {
    if (!isRunning) {
        if (speechWaitMethod == SpeechWaitMethod::Speaker && !runtimeSpeaker) {
            Log("No speaker set - checking for narration");
        }
        // Speech that has not begun yet is not waited for.
        if (!IsPlaying()) return 0.0f;
        isRunning = true;
        return defaultPauseTime;
    }
    if (IsPlaying()) return defaultPauseTime;
    // Lets a later run start from the first check.
    isRunning = false;
    return 0.0f;
}

}  // namespace QV

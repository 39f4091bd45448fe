/*
 * Applies one operation to the engine that FindEngine supplies and decides how long the action
 * list is held. The first Run performs the operation; a later one only polls or finishes. Waiting
 * for the track to end takes priority over waiting for the fade.
 */
#include "qv/actions/sound/ActionSoundtrack.h"

#include "qv/speech/Soundtrack.h"

namespace QV {

void ActionSoundtrack::AssignValues(std::vector<ActionParameter>* parameters) {
    trackID = AssignInteger(parameters, trackIDParameterID, trackID);
    fadeTime = AssignFloat(parameters, fadeTimeParameterID, fadeTime);
    runtimeEngine = FindEngine();
}

// Returns the wait the engine reports. The engine is used unchecked, so callers test it first.
float ActionSoundtrack::Perform(float time) {
    Soundtrack* soundtrack = runtimeEngine.get();
    switch (musicAction) {
        case MusicAction::Play:
            return soundtrack->Play(trackID, loop, isQueued, time, resumeIfPlayedBefore, 0,
                                    loopingOverlapTime);
        case MusicAction::Crossfade:
            return soundtrack->Crossfade(trackID, loop, isQueued, time, resumeIfPlayedBefore, 0,
                                         loopingOverlapTime);
        case MusicAction::Stop:
            return soundtrack->StopAll(time, true);
        case MusicAction::ResumeLastStopped:
            return soundtrack->ResumeLastQueue(time, resumeFromStart);
    }
    return 0.0f;
}

bool ActionSoundtrack::WaitsForCompletion() const {
    // Only a play or crossfade that is neither looped nor queued has an end to wait for here;
    // willWait plays no part.
    return (musicAction == MusicAction::Play || musicAction == MusicAction::Crossfade) && !loop &&
           !isQueued && willWaitComplete;
}

bool ActionSoundtrack::TrackGoesOn() const {
    const Soundtrack* soundtrack = runtimeEngine.get();
    // A different track becoming current also ends the wait.
    return soundtrack && soundtrack->GetCurrentTrackID() == trackID && soundtrack->IsPlaying();
}

float ActionSoundtrack::Run() {
    if (!runtimeEngine) return 0.0f;
    if (isRunning) {
        if (WaitsForCompletion() && TrackGoesOn()) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    const float waitTime = Perform(fadeTime);
    if (WaitsForCompletion()) {
        isRunning = true;
        return defaultPauseTime;
    }
    // If the engine returns 2 and willWait is set, 2 is returned here; the next call has no
    // completion to wait for and ends.
    if (waitTime > 0.0f && willWait && !isQueued) {
        isRunning = true;
        return waitTime;
    }
    return 0.0f;
}

void ActionSoundtrack::Skip() {
    if (runtimeEngine) Perform(0.0f);
}

}  // namespace QV

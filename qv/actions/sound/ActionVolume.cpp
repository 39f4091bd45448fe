/*
 * Changes a sound's relative volume over a set time, waiting once for that time if asked to.
 */
#include "qv/actions/sound/ActionVolume.h"

#include "qv/speech/Sound.h"

namespace QV {

void ActionVolume::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeSound = AssignFile<Sound>(parameters, parameterID, constantID, soundObject.get());
    newRelativeVolume = AssignFloat(parameters, newRelativeVolumeParameterID, newRelativeVolume);
    changeTime = AssignFloat(parameters, changeTimeParameterID, changeTime);
}

float ActionVolume::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    Sound* sound = runtimeSound.get();
    if (!sound) return 0.0f;
    sound->ChangeRelativeVolume(newRelativeVolume, changeTime);
    // A change of 0 seconds does not wait; one of 1.5 with willWait returns 1.5, then 0.
    if (!willWait || changeTime <= 0.0f) return 0.0f;
    isRunning = true;
    return changeTime;
}

}  // namespace QV

/*
 * Starts the fade on the first Run call and, if it is to wait, returns the duration with isRunning
 * set; the next call clears the flag and finishes without fading again.
 */
#include "qv/actions/object/ActionSpriteFade.h"

#include "qv/sceneobjects/SpriteFader.h"

namespace QV {

void ActionSpriteFade::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeSpriteFader =
        AssignFile<SpriteFader>(parameters, parameterID, constantID, spriteFader.get());
}

float ActionSpriteFade::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (SpriteFader* fader = runtimeSpriteFader.get()) {
        fader->Fade(fadeType, fadeSpeed, -1.0f);
        if (willWait && fadeSpeed > 0.0f) {
            isRunning = true;
            return fadeSpeed;
        }
    }
    return 0.0f;
}

void ActionSpriteFade::Skip() {
    // A duration of zero goes straight to the end state.
    if (SpriteFader* fader = runtimeSpriteFader.get()) fader->Fade(fadeType, 0.0f, -1.0f);
}

}  // namespace QV

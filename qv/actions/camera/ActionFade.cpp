/*
 * Starts a fade on the first call of Run, then polls the main camera on later calls until it stops
 * fading. RunSelf does the starting for both Run and Skip, which passes a time of 0 to have the
 * fade done at once.
 */
#include "qv/actions/camera/ActionFade.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionFade::AssignValues(std::vector<ActionParameter>* parameters) {
    const ActionParameter* texture = GetParameterWithID(parameters, tempTextureParameterID);
    if (texture && texture->parameterType == ParameterType::EngineObject) {
        // tempTexture keeps its set value when the parameter is missing, of another kind or holds
        // something other than a 2D texture.
        if (auto* t = dynamic_cast<engine::Texture2D*>(texture->objectValue.get())) tempTexture = t;
    }
    fadeSpeed = AssignFloat(parameters, fadeSpeedParameterID, fadeSpeed);
}

void ActionFade::RunSelf(float time) {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    // A crossfade still under way is ended before the fade begins.
    mainCamera->StopCrossfade();
    if (isInstant) time = 0.0f;
    if (fadeType == FadeType::fadeIn) {
        mainCamera->FadeIn(time, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
        return;
    }
    engine::Texture2D* texture = setTexture ? tempTexture.get() : nullptr;
    mainCamera->FadeOut(time, texture, forceCompleteTransition, cameraFadePauseBehaviour,
                        &fadeCurve);
}

float ActionFade::Run() {
    if (!isRunning) {
        isRunning = true;
        RunSelf(fadeSpeed);
        // An instant or zero-time fade has nothing to wait for.
        return willWait && fadeSpeed > 0.0f && !isInstant ? defaultPauseTime : 0.0f;
    }
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (mainCamera && mainCamera->isFading()) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionFade::Skip() {
    RunSelf(0.0f);
}

}  // namespace QV

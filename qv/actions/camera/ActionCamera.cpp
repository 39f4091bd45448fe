/*
 * Starts a camera switch on the first call of Run and, if it is to wait, sets isRunning so that
 * later calls go to Wait until the clip or transition is over. Target chooses the camera for both
 * Run and Skip; runtimeTarget and runtimeLinkedCameraAnimated carry the choice from the first call
 * to the wait.
 */
#include "qv/actions/camera/ActionCamera.h"

#include "engine/core/GameObject.h"
#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/GameCameraAnimated.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"

namespace QV {

_Camera* ActionCamera::Target() const {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (returnToLast && mainCamera) return mainCamera->GetLastGameplayCamera();
    return runtimeLinkedCamera.get();
}

// Returns defaultPauseTime to be called again, or clears isRunning and returns 0 to finish.
float ActionCamera::Wait() {
    if (GameCameraAnimated* animated = runtimeLinkedCameraAnimated.get();
        animated && waitForAnimation) {
        if (animated->IsPlaying()) return defaultPauseTime;
    } else if (MainCamera* mainCamera = KickStarter::mainCamera();
               mainCamera && mainCamera->IsInTransition() &&
               mainCamera->attachedCamera() == runtimeTarget.get()) {
        // Reached only while the main camera is still moving to this action's own target, so a
        // switch made elsewhere ends the wait.
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

float ActionCamera::Run() {
    if (isRunning) return Wait();
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return 0.0f;

    _Camera* target = Target();
    // Ending here when already on the target keeps its clip from starting again.
    if (!target || mainCamera->attachedCamera() == target) return 0.0f;
    runtimeTarget = target;
    auto* animated = dynamic_cast<GameCameraAnimated*>(target);
    if (animated) animated->PlayClip();

    if (transitionTime > 0.0f && dynamic_cast<GameCamera25D*>(target)) {
        QVDebug::LogWarning("Switching to a 2.5D camera (" + target->gameObject()->name +
                            ") must be instantaneous.");
        mainCamera->SetGameCamera(target, 0.0f);
        return 0.0f;
    }
    mainCamera->SetGameCamera(target, transitionTime, moveMethod, &timeCurve, retainPreviousSpeed,
                              true);
    if (!willWait) return 0.0f;
    // Null for a target that is not animated, which sends Wait to its transition branch.
    runtimeLinkedCameraAnimated = animated;
    if (transitionTime > 0.0f || (animated && waitForAnimation)) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionCamera::Skip() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    _Camera* target = Target();
    if (!mainCamera || !target) return;
    // Puts the target in its place before the main camera cuts to it.
    target->MoveCameraInstant();
    mainCamera->SetGameCamera(target, 0.0f, MoveMethod::Linear, nullptr, false, true);
}

}  // namespace QV

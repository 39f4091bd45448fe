#include "qv/actions/camera/ActionCamera.h"

#include "engine/core/GameObject.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCamera::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeLinkedCamera =
        AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.get());
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

_Camera* ActionCamera::Target() const {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (returnToLast && mainCamera) return mainCamera->GetLastGameplayCamera();
    return runtimeLinkedCamera.get();
}

float ActionCamera::Run() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return 0.0f;
    if (isRunning) {
        // No animated game cameras exist in this build, so only the transition is waited for.
        if (mainCamera->IsInTransition() && mainCamera->attachedCamera() == runtimeTarget.get()) {
            return defaultPauseTime;
        }
        isRunning = false;
        return 0.0f;
    }

    _Camera* target = Target();
    if (!target || mainCamera->attachedCamera() == target) return 0.0f;
    runtimeTarget = target;
    mainCamera->SetGameCamera(target, transitionTime, moveMethod, &timeCurve, retainPreviousSpeed,
                              true);
    if (willWait && transitionTime > 0.0f) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionCamera::Skip() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    _Camera* target = Target();
    if (!mainCamera || !target) return;
    target->MoveCameraInstant();
    mainCamera->SetGameCamera(target, 0.0f, MoveMethod::Linear, nullptr, false, true);
}

}  // namespace QV

/*
 * Starts a crossfade on the first call of Run and, when it waits, returns the whole transition
 * time, so the next call only clears isRunning and ends. Run and Skip both go through BeginSwitch,
 * which decides whether there is anything to switch; Skip then cuts in place of fading.
 */
#include "qv/actions/camera/ActionCameraCrossfade.h"

#include "qv/cameras/GameCameraAnimated.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCameraCrossfade::AssignValues(std::vector<ActionParameter>* parameters) {
    LinkedCameraAction::AssignValues(parameters);
    MainCamera* mainCamera = KickStarter::mainCamera();
    // Must follow the base call, which would overwrite this camera with the linked one.
    if (returnToLast && mainCamera) runtimeLinkedCamera = mainCamera->GetLastGameplayCamera();
}

MainCamera* ActionCameraCrossfade::BeginSwitch() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera || !runtimeLinkedCamera) return nullptr;
    // Stops a camera from fading to itself and its clip from restarting.
    if (mainCamera->attachedCamera() == runtimeLinkedCamera.get()) return nullptr;
    if (auto* animated = dynamic_cast<GameCameraAnimated*>(runtimeLinkedCamera.get())) {
        animated->PlayClip();
    }
    return mainCamera;
}

float ActionCameraCrossfade::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    if (MainCamera* mainCamera = BeginSwitch()) {
        mainCamera->Crossfade(transitionTime, runtimeLinkedCamera.get(), &fadeCurve);
    }
    return transitionTime > 0.0f && willWait ? transitionTime : 0.0f;
}

void ActionCameraCrossfade::Skip() {
    if (MainCamera* mainCamera = BeginSwitch()) {
        mainCamera->SetGameCamera(runtimeLinkedCamera.get(), 0.0f, MoveMethod::Linear, nullptr,
                                  false, true);
    }
}

}  // namespace QV

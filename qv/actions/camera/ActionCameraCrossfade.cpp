#include "qv/actions/camera/ActionCameraCrossfade.h"

#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCameraCrossfade::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeLinkedCamera =
        AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.get());
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (returnToLast && mainCamera) runtimeLinkedCamera = mainCamera->GetLastGameplayCamera();
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

MainCamera* ActionCameraCrossfade::SwitchingCamera() const {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera || !runtimeLinkedCamera) return nullptr;
    if (mainCamera->attachedCamera() == runtimeLinkedCamera.get()) return nullptr;
    return mainCamera;
}

float ActionCameraCrossfade::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    if (MainCamera* mainCamera = SwitchingCamera()) {
        mainCamera->Crossfade(transitionTime, runtimeLinkedCamera.get(), &fadeCurve);
    }
    return transitionTime > 0.0f && willWait ? transitionTime : 0.0f;
}

void ActionCameraCrossfade::Skip() {
    if (MainCamera* mainCamera = SwitchingCamera()) {
        mainCamera->SetGameCamera(runtimeLinkedCamera.get(), 0.0f, MoveMethod::Linear, nullptr,
                                  false, true);
    }
}

}  // namespace QV

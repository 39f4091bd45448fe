/*
 * Resolves the camera to look for and an optional output parameter in AssignValues, then compares
 * that camera with the main camera's attached one in CheckCondition.
 */
#include "qv/actions/camera/ActionCameraCheck.h"

#include "engine/core/GameObject.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCameraCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeCameraToCheck =
        AssignFile<_Camera>(parameters, parameterID, constantID, cameraToCheck.get());
    detectedCameraParameter = GetParameterWithID(parameters, detectedCameraParameterID);
    if (detectedCameraParameter &&
        detectedCameraParameter->parameterType != ParameterType::GameObject) {
        detectedCameraParameter = nullptr;
    }
}

bool ActionCameraCheck::CheckCondition() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    // With no camera to check or no main camera the answer is false and the parameter keeps its
    // value.
    if (!runtimeCameraToCheck || !mainCamera) return false;
    _Camera* attached = mainCamera->attachedCamera();
    // Written before the comparison, so the parameter gets the attached camera whether the check
    // passes or fails.
    if (detectedCameraParameter && attached)
        detectedCameraParameter->SetValue(attached->gameObject());
    return attached == runtimeCameraToCheck.get();
}

}  // namespace QV

/*
 * Applies one of four operations to a third-person camera. AssignValues resolves the camera,
 * look-at object, time and rotation that Run then uses. Only a move to a rotation can set
 * isRunning; the calls of Run that follow poll the camera and do not repeat the operation.
 */
#include "qv/actions/camera/ActionCameraTP.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "qv/cameras/GameCameraThirdPerson.h"

namespace QV {

void ActionCameraTP::AssignValues(std::vector<ActionParameter>* parameters) {
    thirdPersonCamera = AssignFile<GameCameraThirdPerson>(
        parameters, thirdPersonCameraParameterID, thirdPersonCameraConstantID,
        thirdPersonCamera.get());
    lookAtOverride = AssignFile<engine::Transform>(parameters, lookAtOverrideParameterID,
                                                   lookAtOverrideConstantID, lookAtOverride.get());
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    // The angles go in as x = spin and y = pitch, the order in which Run hands them to
    // BeginAutoMove: spin 90 and pitch 20 give (90, 20, 0).
    newRotation = AssignVector3(parameters, newRotationParameterID,
                                engine::Vector3(newSpinAngle, newPitchAngle, 0.0f));
}

float ActionCameraTP::Run() {
    GameCameraThirdPerson* camera = thirdPersonCamera.get();
    // Also ends a wait already begun, should the reference be empty by then.
    if (!camera) {
        isRunning = false;
        return 0.0f;
    }
    if (isRunning) {
        if (camera->IsAutoMoving()) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    switch (method) {
        case NewTPCamMethod::SetLookAtOverride:
            camera->SetLookAtOverride(lookAtOverride.get(), transitionTime);
            break;
        case NewTPCamMethod::ClearLookAtOverride:
            camera->ClearLookAtOverride(transitionTime);
            break;
        case NewTPCamMethod::MoveToRotation:
            camera->BeginAutoMove(transitionTime, engine::Vector2(newRotation.x, newRotation.y),
                                  isRelativeToTarget);
            // A move with no time has nothing to wait for, so it ends in the same call.
            if (transitionTime > 0.0f && willWait) {
                isRunning = true;
                return defaultPauseTime;
            }
            break;
        case NewTPCamMethod::SnapToMainCamera:
            // Without a main camera there is no direction to copy, and the action ends with
            // nothing changed.
            if (const engine::Camera* view = engine::Camera::main()) {
                const engine::Transform* t = view->transform();
                camera->SnapToDirection(t->forward(), t->right());
            }
            break;
    }
    return 0.0f;
}

}  // namespace QV

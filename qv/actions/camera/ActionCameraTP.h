/*
 * Holds the settings and the resolved values of one third-person camera action. The method field
 * picks the operation, and with it the fields that count: the look-at object for setting an
 * override, the spin and pitch for a move, none of these for a snap. AssignValues must come before
 * Run, as newRotation is filled only there.
 */
#pragma once
// Turns a third-person camera: sets or clears its look-at object, moves it to a spin and pitch
// over a time (and can wait for that), or snaps it to the main camera's direction.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"

namespace engine {
class Transform;
}

namespace QV {

class GameCameraThirdPerson;

// A new value needs an entry in the table below and a case in the switch of Run, which has no
// default and would do nothing for it.
enum class NewTPCamMethod {
    SetLookAtOverride = 0,
    ClearLookAtOverride = 1,
    MoveToRotation = 2,
    SnapToMainCamera = 3,
};
QV_ENUM_TABLE(NewTPCamMethod, {NewTPCamMethod::SetLookAtOverride, "SetLookAtOverride"},
              {NewTPCamMethod::ClearLookAtOverride, "ClearLookAtOverride"},
              {NewTPCamMethod::MoveToRotation, "MoveToRotation"},
              {NewTPCamMethod::SnapToMainCamera, "SnapToMainCamera"})

class ActionCameraTP : public Action {
public:
    // AssignValues writes what it resolves back into this field; if it is empty, Run ends at once.
    engine::Ref<GameCameraThirdPerson> thirdPersonCamera;
    int thirdPersonCameraParameterID = -1;
    int thirdPersonCameraConstantID = 0;
    NewTPCamMethod method = NewTPCamMethod::MoveToRotation;
    engine::Ref<engine::Transform> lookAtOverride;
    int lookAtOverrideParameterID = -1;
    int lookAtOverrideConstantID = 0;
    // Run does not read the spin and pitch fields directly; they reach it through newRotation.
    float newSpinAngle = 0.0f;
    float newPitchAngle = 0.0f;
    int newRotationParameterID = -1;
    bool isRelativeToTarget = false;
    // Used by every method but SnapToMainCamera. A move can be waited for only when this is above
    // 0.
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;

    // (spin, pitch, 0), or the Vector3 parameter that replaces it.
    engine::Vector3 newRotation{0.0f};

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Rotate third-person"; }
    std::string Description() const override {
        return "Manipulates the new third-person camera";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // newRotation is left out, as AssignValues works it out afresh.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(thirdPersonCamera);
        QV_FIELD(thirdPersonCameraParameterID);
        QV_FIELD(thirdPersonCameraConstantID);
        QV_FIELD(method);
        QV_FIELD(lookAtOverride);
        QV_FIELD(lookAtOverrideParameterID);
        QV_FIELD(lookAtOverrideConstantID);
        QV_FIELD(newSpinAngle);
        QV_FIELD(newPitchAngle);
        QV_FIELD(newRotationParameterID);
        QV_FIELD(isRelativeToTarget);
        QV_FIELD(transitionTime);
        QV_FIELD(transitionTimeParameterID);
    }
};

}  // namespace QV

#pragma once
// True when the main camera is attached to a given game camera; can write the attached
// camera's object into a GameObject parameter.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

class _Camera;

class ActionCameraCheck : public ActionCheck {
public:
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<_Camera> cameraToCheck;
    int detectedCameraParameterID = -1;

    engine::Ref<_Camera> runtimeCameraToCheck;
    // Not owned; kept only when the parameter is a GameObject one.
    ActionParameter* detectedCameraParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Check active"; }
    std::string Description() const override { return "Checks the active GameCamera."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(cameraToCheck);
        QV_FIELD(detectedCameraParameterID);
    }
};

}  // namespace QV

#pragma once
// Crossfades the main camera from its game camera to another over a time.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class _Camera;
class MainCamera;

class ActionCameraCrossfade : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool returnToLast = false;

    engine::Ref<_Camera> runtimeLinkedCamera;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Crossfade"; }
    std::string Description() const override {
        return "Crossfades the camera from its current GameCamera to a new one, over a specified "
               "time.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(linkedCamera);
        QV_FIELD(transitionTime);
        QV_FIELD(transitionTimeParameterID);
        QV_FIELD(fadeCurve);
        QV_FIELD(returnToLast);
    }

private:
    // The main camera when it exists and is not attached to the target already.
    MainCamera* SwitchingCamera() const;
};

}  // namespace QV

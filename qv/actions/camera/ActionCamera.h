#pragma once
// Attaches the main camera to a game camera, at once or over a transition, and can wait for
// the transition to end.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/MoveMethod.h"

namespace QV {

class _Camera;

class ActionCamera : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    MoveMethod moveMethod = MoveMethod::Linear;
    engine::AnimationCurve timeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool returnToLast = false;
    bool retainPreviousSpeed = false;
    bool waitForAnimation = false;

    engine::Ref<_Camera> runtimeLinkedCamera;
    // The camera switched to, which a wait follows (the last gameplay camera with returnToLast).
    engine::Ref<_Camera> runtimeTarget;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Switch"; }
    std::string Description() const override {
        return "Moves the MainCamera to the position, rotation and field of view of a specified "
               "GameCamera. Can be instantaneous or transition over time.";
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
        QV_FIELD(moveMethod);
        QV_FIELD(timeCurve);
        QV_FIELD(returnToLast);
        QV_FIELD(retainPreviousSpeed);
        QV_FIELD(waitForAnimation);
    }

private:
    // The camera to switch to: the last gameplay camera with returnToLast, else the linked one.
    _Camera* Target() const;
};

}  // namespace QV

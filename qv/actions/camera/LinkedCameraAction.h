#pragma once
// What the switch and crossfade kinds share: the game camera they move the main camera to
// (bindable by parameter or Constant ID), the time they take and the choice to go back to the
// last gameplay camera instead.

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class _Camera;

class LinkedCameraAction : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<_Camera> linkedCamera;
    float transitionTime = 0.0f;
    int transitionTimeParameterID = -1;
    bool returnToLast = false;

    engine::Ref<_Camera> runtimeLinkedCamera;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    void AssignValues(std::vector<ActionParameter>* parameters) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(linkedCamera);
        QV_FIELD(transitionTime);
        QV_FIELD(transitionTimeParameterID);
        QV_FIELD(returnToLast);
    }
};

}  // namespace QV

#pragma once
// Shows two game cameras at once, side by side, above and below or as a box overlay, or ends
// the split. The first camera handed to the main camera is the main view, which takes clicks.

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "qv/actionlists/Action.h"
#include "qv/cameras/CameraSplitOrientation.h"

namespace QV {

class _Camera;

class ActionCameraSplit : public Action {
public:
    int parameterID1 = -1;
    int parameterID2 = -1;
    int constantID1 = 0;
    int constantID2 = 0;
    engine::Ref<_Camera> cam1;
    engine::Ref<_Camera> cam2;
    bool turnOff = false;
    CameraSplitOrientation orientation = CameraSplitOrientation::Horizontal;
    float splitAmount1 = 0.49f;
    float splitAmount2 = 0.49f;
    bool mainIsTopLeft = false;
    engine::Rect overlayRect{0.5f, 0.5f, 0.5f, 0.5f};

    engine::Ref<_Camera> runtimeCam1;
    engine::Ref<_Camera> runtimeCam2;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Split-screen"; }
    std::string Description() const override {
        return "Displays two cameras on the screen at once, arranged either horizontally or "
               "vertically. Which camera is the 'main' (i.e. which one responds to mouse clicks) "
               "can also be set.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID1);
        QV_FIELD(parameterID2);
        QV_FIELD(constantID1);
        QV_FIELD(constantID2);
        QV_FIELD(cam1);
        QV_FIELD(cam2);
        QV_FIELD(turnOff);
        QV_FIELD(orientation);
        QV_FIELD(splitAmount1);
        QV_FIELD(splitAmount2);
        QV_FIELD(mainIsTopLeft);
        QV_FIELD(overlayRect);
    }
};

}  // namespace QV

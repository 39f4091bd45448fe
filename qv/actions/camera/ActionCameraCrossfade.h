#pragma once
// Crossfades the main camera from its game camera to another over a time.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "qv/actions/camera/LinkedCameraAction.h"

namespace QV {

class MainCamera;

class ActionCameraCrossfade : public LinkedCameraAction {
public:
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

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
        QV_BASE(LinkedCameraAction);
        QV_FIELD(fadeCurve);
    }

private:
    // The main camera when it exists and is not attached to the target already; an animated
    // target starts its clip then.
    MainCamera* BeginSwitch();
};

}  // namespace QV

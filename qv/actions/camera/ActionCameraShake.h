/*
 * Takes its intensity and duration from parameters where they are bound, starts the shake on the
 * first call of Run and, when it waits, returns the whole duration so that the next call just
 * ends. Skip asks for a shake of zero intensity and length instead.
 */
#pragma once
// Shakes the main camera; how strong one unit of intensity is depends on the kind of game
// camera it follows.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "qv/actionlists/Action.h"
#include "qv/cameras/CamerasEnums.h"

namespace QV {

class ActionCameraShake : public Action {
public:
    int shakeIntensity = 0;
    int shakeIntensityParameterID = -1;
    // Negative values are raised to 0 by AssignValues.
    float duration = 1.0f;
    int durationParameterID = -1;
    // Falls evenly from 1 to 0, so by default the shake dies away.
    engine::AnimationCurve intensityCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    CameraShakeEffect cameraShakeEffect = CameraShakeEffect::TranslateAndRotate;

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Shake"; }
    std::string Description() const override {
        return "Causes the camera to shake, giving an earthquake screen effect. The method of "
               "shaking, i.e. moving or rotating, depends on the type of camera the Main Camera "
               "is linked to.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(shakeIntensity);
        QV_FIELD(shakeIntensityParameterID);
        QV_FIELD(duration);
        QV_FIELD(durationParameterID);
        QV_FIELD(intensityCurve);
        QV_FIELD(cameraShakeEffect);
    }

private:
    // Uses the main camera unchecked, so callers test for it first. An intensity of 33 comes to
    // 1.0 on a 2D camera and about 0.49 on others.
    void DoShake(float intensity, float length);
};

}  // namespace QV

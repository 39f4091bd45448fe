/*
 * Holds the settings of a fade and passes them to the main camera, which does the fading.
 * AssignValues can replace the time and the texture from parameters; Run starts the fade and can
 * wait for it, and Skip asks for it with no time.
 */
#pragma once
// Fades the screen in or out through the main camera, with an optional texture for fading out.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/Action.h"
#include "qv/cameras/CamerasEnums.h"

namespace QV {

class ActionFade : public Action {
public:
    FadeType fadeType = FadeType::fadeIn;
    // Takes precedence over fadeSpeed: the fade gets a time of 0 and is not waited for.
    bool isInstant = false;
    // A length of time, not a rate: a larger value gives a slower fade.
    float fadeSpeed = 0.5f;
    int fadeSpeedParameterID = -1;
    // When this is false, or when fading in, tempTexture is ignored.
    bool setTexture = false;
    engine::Ref<engine::Texture2D> tempTexture;
    int tempTextureParameterID = -1;
    bool forceCompleteTransition = true;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    ActionCategory Category() const override { return ActionCategory::Camera; }
    std::string Title() const override { return "Fade"; }
    std::string Description() const override {
        return "Fades the camera in or out. The fade speed can be adjusted, as can the overlay "
               "texture – this is black by default.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(fadeType);
        QV_FIELD(isInstant);
        QV_FIELD(fadeSpeed);
        QV_FIELD(fadeSpeedParameterID);
        QV_FIELD(setTexture);
        QV_FIELD(tempTexture);
        QV_FIELD(tempTextureParameterID);
        QV_FIELD(forceCompleteTransition);
        QV_FIELD(cameraFadePauseBehaviour);
        QV_FIELD(fadeCurve);
    }

private:
    // Takes the time as an argument so that Skip can pass 0 and leave fadeSpeed as it is.
    void RunSelf(float time);
};

}  // namespace QV

#include "qv/actions/camera/ActionCameraShake.h"

#include <algorithm>

#include "qv/cameras/GameCamera25D.h"
#include "qv/cameras/GameCamera2D.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCameraShake::AssignValues(std::vector<ActionParameter>* parameters) {
    shakeIntensity = AssignInteger(parameters, shakeIntensityParameterID, shakeIntensity);
    duration = std::max(0.0f, AssignFloat(parameters, durationParameterID, duration));
}

void ActionCameraShake::DoShake(float intensity, float length) {
    MainCamera* mainCamera = KickStarter::mainCamera();
    // A 2D camera moves in screen units, so one unit of intensity is about twice as strong.
    _Camera* attached = mainCamera->attachedCamera();
    const bool is2D = dynamic_cast<GameCamera2D*>(attached) != nullptr;
    mainCamera->Shake(intensity / (is2D ? 33.0f : 67.0f), length, cameraShakeEffect,
                      &intensityCurve);
    // A 2.5D view's backdrop is a separate image that the camera's own shake leaves still.
    if (auto* camera25D = dynamic_cast<GameCamera25D*>(attached)) {
        if (BackgroundImage* background = camera25D->backgroundImage.get())
            background->Shake(intensity / 0.67f, length, &intensityCurve);
    }
}

float ActionCameraShake::Run() {
    if (!KickStarter::mainCamera()) return 0.0f;
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    DoShake(static_cast<float>(shakeIntensity), duration);
    return willWait ? duration : 0.0f;
}

void ActionCameraShake::Skip() {
    if (KickStarter::mainCamera()) DoShake(0.0f, 0.0f);
}

}  // namespace QV

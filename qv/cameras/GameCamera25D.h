#pragma once
// A fixed camera for 2.5D scenes: its backdrop is a background image that the background
// camera renders. Attaching it shows its own image and hides the others; the main camera
// copies its position, rotation and lens shift, and leaving it always cuts.

#include "engine/core/Ref.h"
#include "qv/cameras/_Camera.h"
#include "qv/sceneobjects/BackgroundImage.h"

namespace QV {

class GameCamera25D : public _Camera {
public:
    engine::Ref<BackgroundImage> backgroundImage;
    engine::Vector2 perspectiveOffset{0.0f, 0.0f};

    // Called by the main camera when it attaches this camera.
    void SetActiveBackground();
    void SetProjection();
    void MoveCameraInstant() override { SetProjection(); }
    engine::Vector2 GetPerspectiveOffset() const override { return perspectiveOffset; }
    void ResetTarget() override {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(_Camera);
        QV_FIELD(backgroundImage);
        QV_FIELD(perspectiveOffset);
    }
};

}  // namespace QV

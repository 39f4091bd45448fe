#pragma once
// The one real camera, driven by the game camera attached to it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "qv/save/PlayerData.h"

namespace QV {

class _Camera;

class MainCamera : public engine::Behaviour {
public:
    engine::Ref<_Camera> _attachedCamera;
    int overlayFrames = 0;

    _Camera* attachedCamera() const { return _attachedCamera.get(); }

    // Inert until the camera system lands: nothing is drawn, and a forced cover lasts only the
    // frames asked for.
    void OnInitGameEngine(bool hideWhileLoading);
    void _LateUpdate();
    bool IsShowingForcedOverlay() const { return overlayFrames > 0; }
    void DrawCameraFade() {}
    void DrawBorders() {}
    void LoadData(const PlayerData& playerData, bool snapCamera);

    // Called by the scene start process.
    void OnInitialiseScene() {}
    // Writes the camera's fields of a player record and returns it.
    PlayerData SaveData(PlayerData playerData);
    // Covers the view at once or over fadeDuration seconds.
    void FadeOut(float fadeDuration, bool forceCompleteTransition = true) {
        (void)fadeDuration;
        (void)forceCompleteTransition;
    }
    // The part of the screen the game view covers, in pixels (or fractions of the screen);
    // the whole screen while the camera draws no borders.
    engine::Rect GetPlayableScreenArea(bool relativeToScreenSize, bool invertY) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_attachedCamera);
        QV_FIELD(overlayFrames);
    }
};

}  // namespace QV

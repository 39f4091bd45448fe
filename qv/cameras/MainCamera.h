#pragma once
// The one real camera, driven by the game camera attached to it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class _Camera;
class PlayerData;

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

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_attachedCamera);
        QV_FIELD(overlayFrames);
    }
};

}  // namespace QV

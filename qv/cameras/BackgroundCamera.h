#pragma once
// The camera that renders 2.5D background images, in the main camera's part of the screen,
// and nothing but the background layer.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace QV {

class BackgroundCamera : public engine::Behaviour {
public:
    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void UpdateRect();
    void SetCorrectLayer();

    // The scene's background camera (the first found when none is cached); each read puts it
    // back on the background layer.
    static BackgroundCamera* Instance();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace QV

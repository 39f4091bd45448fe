#pragma once
// A view of the scene. The main camera is the first enabled camera whose object carries the
// tag "MainCamera".

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(x);
        QV_FIELD(y);
        QV_FIELD(width);
        QV_FIELD(height);
    }
};

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    ViewportRect rect;
    int cullingMask = -1;

    static Camera* main();
    // Enabled cameras, in the order they were enabled.
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(orthographic);
        QV_FIELD(orthographicSize);
        QV_FIELD(fieldOfView);
        QV_FIELD(nearClipPlane);
        QV_FIELD(farClipPlane);
        QV_FIELD(depth);
        QV_FIELD(rect);
        QV_FIELD(cullingMask);
    }
};

}  // namespace engine

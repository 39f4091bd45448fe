#pragma once
// The camera that renders background images, in the main camera's part of the screen.

#include "engine/core/Behaviour.h"

namespace QV {

class BackgroundCamera : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateRect();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

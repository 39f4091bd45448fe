#pragma once
// A background picture seen through the background camera. A 2.5D camera shows its own image
// and hides the others.

#include "engine/core/Behaviour.h"

namespace QV {

class BackgroundImage : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides the image (its renderers).
    void TurnOn();
    void TurnOff();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

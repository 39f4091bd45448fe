#pragma once
// A layer that moves with the camera or cursor. Inert until parallax lands.

#include "engine/core/Behaviour.h"

namespace QV {

class Parallax2D : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void UpdateOffset();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

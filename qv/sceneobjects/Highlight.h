#pragma once
// Lights up a hotspot's object. Inert until highlights land: nothing fades.

#include "engine/core/Behaviour.h"

namespace QV {

class Highlight : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void _Update();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

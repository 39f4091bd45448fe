#pragma once
// A background picture seen through the background camera. Inert until it lands.

#include "engine/core/Behaviour.h"

namespace QV {

class BackgroundImage : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

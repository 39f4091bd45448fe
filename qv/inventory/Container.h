#pragma once
// A scene object that holds items. Inert until containers land: it holds nothing.

#include "engine/core/Behaviour.h"

namespace QV {

class Container : public engine::Behaviour {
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

#pragma once
// A view the main camera can take over; a plain _Camera is a fixed camera.

#include "engine/core/Behaviour.h"

namespace QV {

class _Camera : public engine::Behaviour {
public:
    virtual void _Update() {}
    virtual void ResetTarget() {}

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

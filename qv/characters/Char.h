#pragma once
// The base of every character. Inert until characters land: it neither moves nor animates.

#include "engine/core/Behaviour.h"

namespace QV {

class Char : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The frame driver's per-frame, late and physics-step work.
    virtual void _Update();
    virtual void _LateUpdate();
    virtual void _FixedUpdate();
    virtual bool IsPlayer() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

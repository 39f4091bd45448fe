#pragma once
// The base of draggable objects. Inert until draggables land: nothing moves.

#include "engine/core/Behaviour.h"

namespace QV {

class DragBase : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateMovement();
    virtual void _FixedUpdate();
    // Draws the grab icon while the object is held.
    virtual void DrawGrabIcon();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

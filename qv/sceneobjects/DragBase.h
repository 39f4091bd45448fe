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

    // How much holding it slows the player and free aim (0-1).
    float playerMovementReductionFactor = 0.0f;
    // Grabbing comes with the draggable kinds; the base cannot be grabbed.
    virtual bool CanGrab() const { return false; }
    virtual bool CanToggleCursor() const { return true; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

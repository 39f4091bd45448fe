#pragma once
// A sample: a pointer that rests on the selected hotspot for hoverDuration seconds (counted in
// physics steps) presses "InteractionA"; one that rests on a menu element's slot clicks it.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace QV {

class ClickByHoveringCursorExample : public engine::Behaviour {
public:
    float hoverDuration = 1.0f;

    void FixedUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(hoverDuration);
    }

private:
    float hoverTime_ = 0.0f;
    engine::Vector2 lastPointer_{-1.0f, -1.0f};
};

}  // namespace QV

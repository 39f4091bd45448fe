#pragma once
// Pulses a UI element's size between minSize and maxSize along LoopPhase, every frame.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Game {

class TransformLooperUI : public engine::Behaviour {
public:
    float loopSpeed = 1.0f;
    engine::Vector2 minSize{100.0f, 100.0f};
    engine::Vector2 maxSize{200.0f, 200.0f};

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loopSpeed);
        QV_FIELD(minSize);
        QV_FIELD(maxSize);
    }
};

}  // namespace Game

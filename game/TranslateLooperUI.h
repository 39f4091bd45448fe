#pragma once
// Drifts a UI element's anchored position between startPosition and endPosition along
// LoopPhase, every frame.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Game {

class TranslateLooperUI : public engine::Behaviour {
public:
    float loopSpeed = 1.0f;
    engine::Vector2 startPosition{0.0f, 0.0f};
    engine::Vector2 endPosition{100.0f, 100.0f};

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loopSpeed);
        QV_FIELD(startPosition);
        QV_FIELD(endPosition);
    }
};

}  // namespace Game

#pragma once
// Pulses and drifts between two values along a sine: t = sin(game time x loopSpeed) x 0.5 +
// 0.5, every frame. TransformLooper drives the local scale, TransformLooperUI a UI size and
// TranslateLooperUI a UI position.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Game {

// The loop's phase in 0..1 at the current game time.
float LoopPhase(float loopSpeed);

class TransformLooper : public engine::Behaviour {
public:
    float loopSpeed = 1.0f;
    engine::Vector3 minSize{1.0f, 1.0f, 1.0f};
    engine::Vector3 maxSize{2.0f, 2.0f, 2.0f};

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loopSpeed);
        QV_FIELD(minSize);
        QV_FIELD(maxSize);
    }
};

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

#pragma once
// Pulses the local scale between minSize and maxSize along LoopPhase, every frame.

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Game {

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

}  // namespace Game

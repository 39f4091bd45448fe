#pragma once
// A trigger zone that halts a sliding block entering it.

#include "engine/core/Behaviour.h"

namespace Game {

class MovingBlockStopper : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game

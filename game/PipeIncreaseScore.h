#pragma once
// The trigger in a pipe's gap: the ship passing through scores a point.

#include "engine/core/Behaviour.h"

namespace Game {

class PipeIncreaseScore : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game

#pragma once
// Slides a pipe to the left at _speed units a second, every frame.

#include "engine/core/Behaviour.h"

namespace Game {

class MovePipes : public engine::Behaviour {
public:
    float _speed = 0.65f;

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(_speed);
    }
};

}  // namespace Game

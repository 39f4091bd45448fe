#pragma once
// Moves the player from input. Inert until player movement lands.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerMovement : public engine::Behaviour {
public:
    void UpdatePlayerMovement();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

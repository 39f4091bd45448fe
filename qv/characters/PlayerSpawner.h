#pragma once
// Places the player when a scene starts, kept on the persistent engine object. Inert until
// player spawning lands: no player is ever spawned.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerSpawner : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

#pragma once
// Places the player when a scene starts, kept on the persistent engine object. Inert until
// player spawning lands: no player is ever spawned.

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace QV {

class PlayerSpawner : public engine::Behaviour {
public:
    // Places or spawns the active player for the new scene, once the scene's objects have
    // finished their own start-up.
    engine::Routine PreparePlayer();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

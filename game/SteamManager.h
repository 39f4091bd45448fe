#pragma once
// The store client's manager; the client is not part of this build, so it never initialises.

#include "engine/core/Behaviour.h"

namespace Game {

class SteamManager : public engine::Behaviour {
public:
    bool SteamActive = false;

    static bool Initialized() { return false; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(SteamActive);
    }
};

}  // namespace Game

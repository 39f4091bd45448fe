#pragma once
// A scene marker for achievements; it has no behaviour of its own.

#include "engine/core/Behaviour.h"

namespace Game {

class SteamAchievement : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game

#pragma once
// The scene's pathfinding service. Inert until navigation lands: it has no engine.

#include "engine/core/Behaviour.h"

namespace QV {

class NavigationManager : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

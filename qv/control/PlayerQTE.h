#pragma once
// Quick-time events. Inert until they land: none is ever running.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerQTE : public engine::Behaviour {
public:
    void UpdateQTE();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

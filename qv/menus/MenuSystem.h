#pragma once
// The scene's designer hook for menus. Inert until menus land.

#include "engine/core/Behaviour.h"

namespace QV {

class MenuSystem : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

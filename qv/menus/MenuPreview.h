#pragma once
// An editing-time preview of menus; it does nothing while the game runs.

#include "engine/core/Behaviour.h"

namespace QV {

class MenuPreview : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

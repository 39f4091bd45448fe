#pragma once
// The scene's own variables. Inert until variables land: the scene has none.

#include "engine/core/Behaviour.h"

namespace QV {

class LocalVariables : public engine::Behaviour {
public:
    void OnInitGameEngine();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

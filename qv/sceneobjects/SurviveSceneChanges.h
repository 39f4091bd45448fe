#pragma once
// Keeps its object alive across scene loads.

#include "engine/core/Behaviour.h"

namespace QV {

class SurviveSceneChanges : public engine::Behaviour {
public:
    void Start() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

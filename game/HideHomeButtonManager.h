#pragma once
// An object that survives scene loads; it holds the platform's home-button setting.

#include "engine/core/Behaviour.h"

namespace Game {

class HideHomeButtonManager : public engine::Behaviour {
public:
    void Awake() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game

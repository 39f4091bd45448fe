#pragma once
// Asks the platform for 60 frames a second.

#include "engine/core/Behaviour.h"
#include "engine/platform/Application.h"

namespace Game {

class FrameRateManager : public engine::Behaviour {
public:
    void Start() override { engine::Application::targetFrameRate(60); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace Game

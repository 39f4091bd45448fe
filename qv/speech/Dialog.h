#pragma once
// The scene's speech hub. Inert until speech lands: nothing is ever spoken.

#include "engine/core/Behaviour.h"

namespace QV {

class Dialog : public engine::Behaviour {
public:
    // Lets running lines read their skip input.
    void _Update();
    // Updates the display of running lines.
    void _LateUpdate();

    // Called by the scene start process.
    void OnInitialiseScene() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

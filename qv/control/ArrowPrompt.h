#pragma once
// On-screen direction arrows. Inert until arrow prompts land: nothing is drawn.

#include "engine/core/Behaviour.h"

namespace QV {

class ArrowPrompt : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void DrawArrows();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

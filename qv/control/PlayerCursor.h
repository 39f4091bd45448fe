#pragma once
// The cursor and its icons. Inert until the cursor lands: nothing is drawn.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerCursor : public engine::Behaviour {
public:
    void UpdateCursor();
    // Draws the software cursor in the GUI pass.
    void DrawCursor();

    // Called by the scene start process.
    void OnInitialiseScene() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

#pragma once
// The cursor and its icons. Inert until the cursor lands: nothing is drawn.

#include "engine/core/Behaviour.h"

namespace QV {

class PlayerCursor : public engine::Behaviour {
public:
    void UpdateCursor();
    // Draws the software cursor in the GUI pass.
    void DrawCursor();
    // Forgets the interaction icon the player chose before clicking a hotspot.
    void ResetSelectedCursor();
    // That icon's ID: -1 none, -2 the item-use cursor.
    int GetSelectedCursorID() const;

    // Called by the scene start process.
    void OnInitialiseScene() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

#pragma once
// A character that the game moves by itself, along paths set by actions. Following another
// character, moving out of the player's way and the save record come with the NPC's own
// Part; Player derives from it.

#include "qv/characters/Char.h"

namespace QV {

class NPC : public Char {
public:
    // The hotspot and deactivated layers it switches between (taken from the settings).
    int LayerOn = 0;
    int LayerOff = 0;

    void Awake() override;
    void _Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Char);
    }
};

}  // namespace QV

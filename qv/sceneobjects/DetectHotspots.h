#pragma once
// The player's nearby-hotspot detector. It detects nothing until nearby detection lands: no
// hotspot is ever in its volume.

#include "engine/core/Behaviour.h"

namespace QV {

class Hotspot;

class DetectHotspots : public engine::Behaviour {
public:
    // The hotspot it offers now, or none.
    Hotspot* GetSelected() const { return nullptr; }
    bool IsHotspotInTrigger(const Hotspot* /*hotspot*/) const { return false; }
    // Highlights every hotspot within its volume.
    void HighlightAll() {}
    // Forgets the hotspot at once (it turned off).
    void ForceRemoveHotspot(Hotspot* /*hotspot*/) {}
    // The per-frame step: cycles the offered hotspot.
    void _Update() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV

#pragma once
// Picks hotspots and runs their interactions. Inert until interaction lands: no hotspot is
// ever selected.

#include "engine/core/Behaviour.h"
#include "qv/menus/HotspotLabelData.h"

namespace QV {

class PlayerInteraction : public engine::Behaviour {
public:
    // The player walks to or turns toward a hotspot for a blocking button.
    bool inPreInteractionCutscene = false;
    // The position in the cycle of interactions offered for the hotspot or item in focus.
    int interactionIndex = -1;
    // What the hotspot label names this frame (rewritten by UpdateInteractionLabel).
    HotspotLabelData hotspotLabelData;

    void UpdateInteractionLabel();
    void UpdateInteraction();
    // The selected inventory item's per-frame work.
    void UpdateInventory();
    void DeselectHotspot(bool isInstant = false);

    // Cancels a walk to a hotspot and drops the pending interaction.
    void StopMovingToHotspot() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(inPreInteractionCutscene);
    }
};

}  // namespace QV

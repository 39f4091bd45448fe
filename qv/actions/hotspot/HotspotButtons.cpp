/*
 * Turns an interaction kind and an index into a pointer to the hotspot's own button, so a caller
 * can change it in place.
 */
#include "qv/actions/hotspot/HotspotButtons.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/Action.h"
#include "qv/control/Hotspot.h"

namespace QV::HotspotButtons {

Button* Find(Hotspot& hotspot, InteractionType type, int index, const std::string& verb,
             const std::string& noun) {
    // The index is ignored here, and the result is never null.
    if (type == InteractionType::Examine) return &hotspot.lookButton;
    std::vector<Button>& buttons =
        type == InteractionType::Use ? hotspot.useButtons : hotspot.invButtons;
    if (index >= 0 && index < static_cast<int>(buttons.size())) {
        // Points into the vector, so it must not be kept once buttons are added or removed.
        return &buttons[static_cast<size_t>(index)];
    }
    Action::LogWarning("Cannot " + verb + " Hotspot " + hotspot.gameObject()->name + "'s " +
                           (type == InteractionType::Use ? "Use " : "Inventory ") + noun + " " +
                           std::to_string(index) + " because it doesn't exist!",
                       &hotspot);
    return nullptr;
}

}  // namespace QV::HotspotButtons

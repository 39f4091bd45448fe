/*
 * Fills in the parameters of one inventory item's list when an interaction with that item is
 * announced. The settings decide how the list is found: by position among the instance's enabled
 * interactions, or from the item's own examine and use lists. Either way the icon ID in the event
 * must agree too, or nothing is written.
 */
#include "qv/control/SetInventoryInteractionParameters.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void SetInventoryInteractionParameters::OnEnable() {
    inventoryInteract_ = EventManager::OnInventoryInteract_Alt.Subscribe(
        [this](InvInstance* instance, int iconID) { OnInventoryInteract(instance, iconID); });
}

void SetInventoryInteractionParameters::OnDisable() {
    inventoryInteract_.Disconnect();
}

void SetInventoryInteractionParameters::OnInventoryInteract(InvInstance* instance, int iconID) {
    InvItem* item = instance ? instance->invItem : nullptr;
    if (!item || item->id != itemID) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Missing settings count as context sensitive, which leads to the item's own examine and use
    // lists.
    const bool contextSensitive =
        !settings || settings->interactionMethod == QV_InteractionMethod::ContextSensitive;
    const bool multiple =
        settings && settings->inventoryInteractions == InventoryInteractions::Multiple;

    if (!contextSensitive && multiple) {
        const auto& enabled = instance->EnabledInteractions();
        // The bounds are tested at each event because the count comes from the instance: with
        // three enabled interactions, 0 to 2 pass.
        if (cursorIndex < 0 || cursorIndex >= static_cast<int>(enabled.size())) return;
        const InvInteraction* interaction = enabled[static_cast<std::size_t>(cursorIndex)];
        // The event carries an icon, not a position, so the interaction at cursorIndex is served
        // only if its icon was the one used.
        if (interaction && interaction->icon.id == iconID) {
            AssignParameterValues(interaction->actionList.get(), 0);
        }
        // Leaving here keeps interactionType from having a say in this mode.
        return;
    }
    if (interactionType == InteractionType::Examine) {
        const CursorManager* cursors = KickStarter::cursorManager();
        if (cursors && iconID == cursors->lookCursor_ID) {
            AssignParameterValues(item->lookActionList.get(), 0);
        }
    } else if (iconID == 0) {
        AssignParameterValues(item->useActionList.get(), 0);
    }
}

}  // namespace QV

/*
 * Changes the state of one interaction on the stacks of an item that are held at the time of the
 * run. AssignValues resolves the item, and Run checks the settings, collects the stacks and
 * updates them one by one. Stacks gained later are not touched, because nothing is recorded for
 * the item itself.
 */
#include "qv/actions/inventory/ActionInventoryInteraction.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionInventoryInteraction::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
}

float ActionInventoryInteraction::Run() {
    const SettingsManager* settings = KickStarter::settingsManager();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!settings || !inventory) return 0.0f;
    // Only Standard interactions depend on this setting; Combine changes go ahead in Single mode
    // too.
    if (invInteractionType == InvInteractionType::Standard &&
        settings->InventoryInteractions() == InventoryInteractions::Single) {
        LogWarning(
            "Cannot change the state of Standard Inventory interactions unless 'Inventory "
            "interactions' is set to 'Multiple'.");
        return 0.0f;
    }
    const auto stacks = inventory->GetInstances(invID);
    // Holding none of the item is reported as a warning, not treated as a silent success.
    if (stacks.empty()) {
        LogWarning("Cannot change the Interaction state of the Inventory Item " +
                   std::to_string(invID) +
                   " because no instances of the item are currently held by the Player!");
        return 0.0f;
    }
    const bool enabled = changeType == ChangeType::Enable;
    // Tells the stack how to read interactionID: as an icon's ID when true, as the interaction's
    // own ID when false.
    const bool byIcon = interactionReferences == InteractionReferences::Icon;
    for (const auto& stack : stacks) {
        // One invalid entry is passed over so that the remaining stacks are still updated.
        if (!InvInstance::IsValid(stack)) continue;
        if (invInteractionType == InvInteractionType::Standard) {
            stack->SetInteractionState(interactionID, enabled, byIcon);
        } else {
            stack->SetCombineInteractionState(interactionID, enabled, byIcon);
        }
    }
    return 0.0f;
}

}  // namespace QV

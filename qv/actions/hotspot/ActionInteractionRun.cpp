/*
 * Resolves a hotspot, looks up one of its buttons and runs that button's interaction, all within a
 * single Run call. AssignValues has to come first, because Run reads the resolved runtimeHotspot
 * and quietly does nothing when it is null.
 */
#include "qv/actions/hotspot/ActionInteractionRun.h"

#include "qv/actions/hotspot/HotspotButtons.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

namespace {

bool IsHeld(int itemID) {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return false;
    // One carried item is enough. Failing that, the selected item is tried, so an item counts as
    // held even when the collection reports none of it.
    if (inventory->playerInvCollection && inventory->playerInvCollection->GetCount(itemID) > 0) {
        return true;
    }
    const auto& selected = inventory->SelectedInstance();
    return InvInstance::IsValid(selected) && selected->itemID == itemID;
}

}  // namespace

void ActionInteractionRun::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.get());
}

float ActionInteractionRun::Run() {
    Hotspot* target = runtimeHotspot.get();
    if (!target) return 0.0f;
    Button* button = HotspotButtons::Find(*target, interactionType, index, "run", "interaction");
    if (!button) return 0.0f;
    // The item test applies to inventory buttons alone; a use or examine button runs even with
    // requireItemHeld set.
    if (interactionType == InteractionType::Inventory && requireItemHeld &&
        !IsHeld(button->invID)) {
        return 0.0f;
    }
    RunButton(*target, *button);
    return 0.0f;
}

void ActionInteractionRun::RunButton(Hotspot& target, Button& button) {
    if (!ignorePlayerAction) {
        target.RunInteraction(&button);
        return;
    }
    // The approach is read as the interaction starts, so the button's own returns after.
    const PlayerAction authored = button.playerAction;
    button.playerAction = PlayerAction::DoNothing;
    target.RunInteraction(&button);
    button.playerAction = authored;
}

}  // namespace QV

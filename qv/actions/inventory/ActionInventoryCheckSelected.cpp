/*
 * Compares the inventory's selected stack, or the last selected one, with the chosen test.
 * AssignValues must run first, as it resolves invID and finds the parameter that CheckCondition
 * writes to. A check is therefore not free of side effects: it can change a list parameter whether
 * it passes or fails.
 */
#include "qv/actions/inventory/ActionInventoryCheckSelected.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

void ActionInventoryCheckSelected::Upgrade() {
    // The old flag is cleared after conversion so that it cannot override a method picked later.
    if (checkNothing) {
        selectedCheckMethod = SelectedCheckMethod::NoneSelected;
        checkNothing = false;
    }
    ActionCheck::Upgrade();
}

void ActionInventoryCheckSelected::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    runtimeSelectedItemParameter = GetParameterWithID(parameters, selectedItemParameterID);
}

bool ActionInventoryCheckSelected::CheckCondition() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return false;
    if (runtimeSelectedItemParameter &&
        runtimeSelectedItemParameter->parameterType == ParameterType::InventoryItem) {
        // This reports the current selection even when includeLast is set, and -1 when nothing is
        // selected.
        const InvItem* selected = inventory->SelectedItem();
        runtimeSelectedItemParameter->intValue = selected ? selected->id : -1;
    }
    const auto& stack = includeLast ? inventory->lastSelectedInstance : inventory->selectedInstance;
    const bool valid = InvInstance::IsValid(stack);
    switch (selectedCheckMethod) {
        case SelectedCheckMethod::SpecificItem:
            return valid && stack->itemID == invID;
        case SelectedCheckMethod::InSpecificCategory: {
            InventoryManager* manager = KickStarter::inventoryManager();
            // The valid test must come before the stack is dereferenced, since the stack may be
            // null or empty.
            return manager && manager->IsInItemsCategory(binID) && valid &&
                   stack->invItem->binID == binID;
        }
        case SelectedCheckMethod::NoneSelected:
            // Looks at the current selection directly, so includeLast has no effect on this
            // method.
            return !InvInstance::IsValid(inventory->selectedInstance);
    }
    return false;
}

}  // namespace QV

/*
 * Changes the inventory's selection, adding items first if carryCondition asks for it. After
 * Upgrade and AssignValues, Run either clears the selection or checks that selecting is allowed
 * and the item exists. It then hands over to SelectAmount for a set number of a stackable item, or
 * to SelectOne otherwise. Both helpers count on Run for a runtime inventory that is not null.
 */
#include "qv/actions/inventory/ActionInventorySelect.h"

#include <algorithm>
#include <memory>

#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionInventorySelect::Upgrade() {
    // Clearing the flag keeps a later call from replacing a carryCondition chosen since.
    if (giveToPlayer) {
        carryCondition = CarryCondition::AddIfNotCarrying;
        giveToPlayer = false;
    }
    Action::Upgrade();
}

void ActionInventorySelect::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
    // Comes after the parameter is read, so a supplied amount is dropped when setAmount is off.
    if (!setAmount) amount = 1;
}

void ActionInventorySelect::SelectAmount(int n) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    InvCollection& collection = *inventory->playerInvCollection;
    std::shared_ptr<InvInstance> stack;
    if (carryCondition == CarryCondition::IgnoreCurrentInventory) {
        // This stack is built for the selection alone and is not added to the player's collection
        // here.
        stack = std::make_shared<InvInstance>(invID, n);
        inventory->SelectItem(stack, selectItemMode);
        stack->TransferCount(n);
        return;
    }
    for (const auto& slot : collection.GetAllInstances(invID)) {
        // The first stack that covers n alone is taken; amounts are not combined. For n = 5 and
        // stacks of 3 and 7, the 7 is chosen, while stacks of 3 and 4 give no match.
        if (InvInstance::IsValid(slot) && slot->count >= n) {
            stack = slot;
            break;
        }
    }
    if (!stack && carryCondition == CarryCondition::AddIfNotCarrying) {
        if (auto first = collection.GetFirstInstance(invID); InvInstance::IsValid(first)) {
            // The item is held but no stack is big enough, so the first one is set to n instead of
            // adding another: with n = 5, a stack of 3 becomes 5.
            first->Count(n);
            stack = first;
        } else {
            // The stack returned by the collection is the one to select, as it may be invalid if
            // the add did not succeed.
            stack = collection.AddToEnd(std::make_shared<InvInstance>(invID, n));
        }
    }
    // Reached with no stack when OnlyIfCarrying finds none large enough; the current selection is
    // then left alone.
    if (!InvInstance::IsValid(stack)) return;
    stack->Select(selectItemMode);
    stack->TransferCount(n);
}

void ActionInventorySelect::SelectOne() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // Read before anything is added, so it describes what the player held at the start.
    const bool carried = inventory->IsCarryingItem(invID);
    switch (carryCondition) {
        case CarryCondition::OnlyIfCarrying:
            if (carried) inventory->SelectItemByID(invID, selectItemMode);
            return;
        case CarryCondition::AddIfNotCarrying:
            if (carried) {
                inventory->SelectItemByID(invID, selectItemMode);
            } else if (auto added = inventory->playerInvCollection->AddToEnd(
                           std::make_shared<InvInstance>(invID, 1));
                       InvInstance::IsValid(added)) {
                inventory->SelectItem(added, selectItemMode);
            }
            return;
        case CarryCondition::IgnoreCurrentInventory:
            // The carried flag is not consulted for this condition.
            inventory->SelectItemByID(invID, selectItemMode, true);
            return;
    }
}

float ActionInventorySelect::Run() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return 0.0f;
    if (selectType == InventorySelectType::DeselectActive) {
        // Deselecting comes before the settings and item checks, so it works even while selecting
        // is not allowed.
        inventory->SetNull();
        return 0.0f;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    InventoryManager* manager = KickStarter::inventoryManager();
    const InvItem* item = manager ? manager->GetItem(invID) : nullptr;
    if (!settings || !settings->CanSelectItems(true) || !item) return 0.0f;
    if (setAmount && item->canCarryMultiple) {
        // A request above the item's limit is cut down: amount 25 with maxCount 10 selects 10.
        SelectAmount(std::min(item->maxCount, amount));
    } else {
        SelectOne();
    }
    return 0.0f;
}

}  // namespace QV

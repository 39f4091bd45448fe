/*
 * Adds, removes or replaces items for the active player or another one. Run fixes the amount, asks
 * TargetPlayer whose items are meant and passes that answer down, with -1 standing for the active
 * player. RunAdd splits large amounts into stacks through AddStack, and RunRemove follows
 * itemRemoveMethod. Where a selected item is about to be removed by type or replaced, the
 * selection is cleared first, so that it does not keep pointing at a stack that is going away.
 */
#include "qv/actions/inventory/ActionInventorySet.h"

#include <memory>

#include "qv/actions/inventory/ItemPlayers.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

namespace {

bool SelectedHolds(const RuntimeInventory& inventory, int itemID) {
    return InvInstance::IsValid(inventory.selectedInstance) &&
           inventory.selectedInstance->itemID == itemID;
}

}  // namespace

void ActionInventorySet::Upgrade() {
    // Cleared once converted, so a removal method picked later survives another call.
    if (removeLast) {
        itemRemoveMethod = ItemRemoveMethod::LastSelectedItem;
        removeLast = false;
    }
    Action::Upgrade();
}

void ActionInventorySet::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    invIDReplace = AssignInvItemID(parameters, replaceParameterID, invIDReplace);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

int ActionInventorySet::TargetPlayer() const {
    // The && binds tighter than the ?:, so the ID is returned only if both tests pass. Naming the
    // active player gives -1, the same as leaving setPlayer off.
    return setPlayer && ItemPlayers::IsOtherPlayer(playerID) ? playerID : -1;
}

// Adds one stack of exactly the given count; splitting by maxCount is left to RunAdd.
void ActionInventorySet::AddStack(int count, int otherPlayer) {
    auto stack = std::make_shared<InvInstance>(invID, count);
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (otherPlayer >= 0) {
        inventory->AddToOtherPlayer(stack, otherPlayer, addToFront);
    } else if (addToFront) {
        inventory->playerInvCollection->Insert(stack, 0);
    } else {
        inventory->playerInvCollection->Add(stack);
    }
}

void ActionInventorySet::RunAdd(int otherPlayer) {
    InventoryManager* manager = KickStarter::inventoryManager();
    InvItem* item = manager ? manager->GetItem(invID) : nullptr;
    if (!item) return;
    if (!item->canCarryMultiple || !setAmount) {
        AddStack(1, otherPlayer);
        return;
    }
    // All or nothing: if the amount does not fit the item's rules, no part of it is added.
    if (!InvCollection::AmountFitsAddition(*item, amount)) return;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // The plain case lets the collection distribute the amount; adding to the front or to another
    // player has to be split by hand below.
    if (otherPlayer < 0 && !addToFront) {
        inventory->playerInvCollection->Add(item, amount);
        return;
    }
    int remainder = amount;
    if (item->maxCount >= 1 && remainder > item->maxCount) {
        // Strictly greater leaves the last full stack for the line after the loop. With maxCount
        // 10, an amount of 25 gives 10, 10 and 5, and 20 gives 10 and 10.
        while (remainder > item->maxCount) {
            AddStack(item->maxCount, otherPlayer);
            remainder -= item->maxCount;
        }
        if (remainder >= 1) AddStack(remainder, otherPlayer);
        return;
    }
    // Reached when the amount fits in one stack, or when maxCount is below 1 and gives no size to
    // split by.
    AddStack(remainder, otherPlayer);
}

void ActionInventorySet::RemoveLastSelected() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // A shared pointer of its own keeps the stack alive and reachable while the selection is
    // cleared and the stack deleted.
    const std::shared_ptr<InvInstance> last = inventory->lastSelectedInstance;
    if (!InvInstance::IsValid(last)) return;
    if (inventory->selectedInstance == last) inventory->SetNull();
    // Strictly greater, so taking 3 from a stack of 5 leaves 2, while taking 5 from 5 falls
    // through and deletes the stack.
    if (setAmount && last->invItem->canCarryMultiple && last->count > amount) {
        last->Count(last->count - amount);
        return;
    }
    inventory->SetNull();
    inventory->playerInvCollection->Delete(last);
}

void ActionInventorySet::RunRemove(int otherPlayer) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    InvCollection& collection = *inventory->playerInvCollection;
    switch (itemRemoveMethod) {
        case ItemRemoveMethod::SpecificItem:
            if (otherPlayer >= 0) {
                inventory->RemoveFromOtherPlayer(invID, amount, setAmount, otherPlayer);
                return;
            }
            // Applies to the active player only; the branch for another player returns before
            // this.
            if (SelectedHolds(*inventory, invID)) inventory->SetNull();
            if (setAmount) {
                collection.Delete(invID, amount);
            } else {
                collection.DeleteAllOfType(invID);
            }
            return;
        case ItemRemoveMethod::LastSelectedItem:
            // Does not use otherPlayer, because the last selected stack is looked up in the
            // runtime inventory.
            RemoveLastSelected();
            return;
        case ItemRemoveMethod::AllItems:
            if (otherPlayer >= 0) {
                inventory->RemoveAllFromOtherPlayer(otherPlayer);
            } else {
                collection.DeleteAll();
            }
            return;
    }
}

float ActionInventorySet::Run() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return 0.0f;
    // Replace passes amount on without looking at setAmount, so it has to be 1 here when no amount
    // is set.
    if (!setAmount) amount = 1;
    const int otherPlayer = TargetPlayer();
    switch (invAction) {
        case InvAction::Add:
            RunAdd(otherPlayer);
            break;
        case InvAction::Remove:
            RunRemove(otherPlayer);
            break;
        case InvAction::Replace:
            // The item that leaves is invIDReplace and the one that arrives is invID, so the
            // selection is tested against the former.
            if (SelectedHolds(*inventory, invIDReplace)) inventory->SetNull();
            inventory->Replace(invID, invIDReplace, amount);
            break;
    }
    return 0.0f;
}

}  // namespace QV

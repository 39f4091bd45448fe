/*
 * Answers a question about carried items in three steps. Upgrade converts the setPlayer flag into
 * playerToCheck, AssignValues fills invID and intValue from the list's parameters, and
 * CheckCondition tests the number that Count fetches from the runtime inventory. Count holds all
 * the choices about whose items are counted, so CheckCondition only has to compare.
 */
#include "qv/actions/inventory/ActionInventoryCheck.h"

#include "qv/actions/inventory/ItemPlayers.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

void ActionInventoryCheck::Upgrade() {
    // Clearing the flag makes the conversion happen once, so a playerToCheck chosen afterwards is
    // not overwritten by a later call.
    if (setPlayer) {
        playerToCheck = PlayerToCheck::Specific;
        setPlayer = false;
    }
    ActionCheck::Upgrade();
}

void ActionInventoryCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    intValue = AssignInteger(parameters, intValueParameterID, intValue);
}

int ActionInventoryCheck::Count() const {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // A missing inventory counts as 0 rather than failing the check, so a numeric comparison still
    // runs against that 0.
    if (!inventory) return 0;
    const bool separate = ItemPlayers::SeparateInventories();
    // Without separate inventories both flags are false, and each query below falls back to the
    // overload that names no player.
    const bool specific = separate && playerToCheck == PlayerToCheck::Specific;
    const bool any = separate && playerToCheck == PlayerToCheck::Any;
    if (invCheckType == InvCheckType::CarryingSpecificItem) {
        if (specific) return inventory->GetCount(invID, playerID);
        if (any) return inventory->GetCountFromAllPlayers(invID);
        return inventory->GetCount(invID);
    }
    if (checkNumberInCategory) {
        if (specific)
            return inventory->GetNumberOfItemsCarriedInCategory(categoryIDToCheck, playerID);
        if (any) return inventory->GetNumberOfItemsCarriedInCategoryByAllPlayers(categoryIDToCheck);
        return inventory->GetNumberOfItemsCarriedInCategory(categoryIDToCheck);
    }
    if (specific) return inventory->GetNumberOfItemsCarried(playerID);
    if (any) return inventory->GetNumberOfItemsCarriedByAllPlayers();
    return inventory->GetNumberOfItemsCarried();
}

bool ActionInventoryCheck::CheckCondition() {
    const int count = Count();
    // A plain carry test ignores intCondition and intValue: a count of 3 passes here, although
    // comparing it as equal to 1 would not.
    if (invCheckType == InvCheckType::CarryingSpecificItem && !doCount) return count > 0;
    return CompareIntegers(count, intCondition, intValue);
}

}  // namespace QV

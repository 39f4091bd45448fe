/*
 * Decides whether the contents of a collection make a recipe. CanBeCrafted applies its tests in
 * order: the result's category if a limit is given, then items that do not belong, then either a
 * slot-by-slot or a total-count comparison, as useSpecificSlots says. Ingredients hold only item
 * IDs, so the needed amount depends on the inventory manager's definition at the time of the call.
 */
#include "qv/inventory/Recipe.h"

#include <algorithm>

#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"

namespace QV {

int Ingredient::Amount() const {
    const InvItem* item = GetItem();
    // An amount of 5 counts as 1 when the item cannot be stacked or has no definition.
    return item && item->canCarryMultiple ? amount : 1;
}

InvItem* Ingredient::GetItem() const {
    InventoryManager* manager = KickStarter::inventoryManager();
    return manager ? manager->GetItem(itemID) : nullptr;
}

Recipe::Recipe(std::span<const int> idArray) : id(IDAllocation::LowestFreeID(idArray, 0)) {
    label = "Recipe " + std::to_string(id + 1);
}

bool Recipe::CanBeCrafted(const InvCollection& invCollection,
                          const std::vector<int>* limitToCategoryIDs) const {
    if (limitToCategoryIDs) {
        InventoryManager* manager = KickStarter::inventoryManager();
        const InvItem* result = manager ? manager->GetItem(resultID) : nullptr;
        // A result without a definition fails any limit, as it has no category to compare.
        if (!result || std::find(limitToCategoryIDs->begin(), limitToCategoryIDs->end(),
                                 result->binID) == limitToCategoryIDs->end()) {
            return false;
        }
    }
    // Must come before the count comparison, which looks only at the ingredients: it would accept
    // foreign items, and pass at once for a recipe without ingredients.
    if (HasInvalidItems(invCollection)) return false;
    return useSpecificSlots ? MatchesSlots(invCollection) : MatchesCounts(invCollection);
}

bool Recipe::MatchesCounts(const InvCollection& invCollection) const {
    return std::all_of(ingredients.begin(), ingredients.end(), [&](const Ingredient& ingredient) {
        // Surplus units are accepted: 5 held for 3 needed passes, 2 held does not.
        return invCollection.GetCount(ingredient.itemID, true) >= ingredient.Amount();
    });
}

// Every slot up to the last one either side uses holds exactly its ingredient: an item where
// the recipe wants one, with enough units, and nothing where it wants none.
bool Recipe::MatchesSlots(const InvCollection& invCollection) const {
    // Extended to the furthest ingredient, so one placed past the collection's end is still
    // checked: 2 slots and an ingredient with slotNumber 4 give a lastIndex of 3.
    int lastIndex = static_cast<int>(invCollection.invInstances.size()) - 1;
    for (const Ingredient& ingredient : ingredients)
        lastIndex = std::max(lastIndex, ingredient.CraftingIndex());
    // With nothing to compare, the loop would be skipped and the result would be true.
    if (lastIndex < 0) return false;
    for (int index = 0; index <= lastIndex; ++index) {
        const auto slot = invCollection.GetInstanceAtIndex(index);
        const Ingredient* ingredient = GetIngredientForIndex(index);
        if (!slot) {
            if (ingredient) return false;
            continue;
        }
        // The missing-ingredient test has to come first, as the others read through the pointer.
        if (!ingredient || ingredient->itemID != slot->itemID ||
            ingredient->Amount() > slot->count) {
            return false;
        }
    }
    return true;
}

bool Recipe::HasInvalidItems(const InvCollection& invCollection) const {
    if (ingredients.empty()) return true;
    for (const auto& slot : invCollection.invInstances) {
        // Entries that are not valid are passed over, so they cannot count as foreign items.
        if (!InvInstance::IsValid(slot)) continue;
        const bool named =
            std::any_of(ingredients.begin(), ingredients.end(),
                        [&slot](const Ingredient& i) { return i.itemID == slot->itemID; });
        if (!named) return true;
    }
    return false;
}

const Ingredient* Recipe::GetIngredientForIndex(int index) const {
    for (const Ingredient& ingredient : ingredients) {
        // If two ingredients share a slot, the first in the list is returned. The pointer leads
        // into ingredients and holds only while that list is unchanged.
        if (ingredient.CraftingIndex() == index) return &ingredient;
    }
    return nullptr;
}

bool Recipe::RequiresItem(const InvItem* item) const {
    if (!item) return false;
    return std::any_of(ingredients.begin(), ingredients.end(),
                       [item](const Ingredient& i) { return i.itemID == item->id; });
}

}  // namespace QV

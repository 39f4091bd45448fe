#pragma once
// A crafting recipe of the inventory manager: the ingredients that make an item, and what
// happens once it is made. Matching works on a crafting area's collection.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"

namespace QV {

class InvCollection;
class InvItem;

// What follows crafting the result.
enum class OnCreateRecipe { JustMoveToInventory = 0, SelectItem = 1, RunActionList = 2 };
QV_ENUM_TABLE(OnCreateRecipe, {OnCreateRecipe::JustMoveToInventory, "JustMoveToInventory"},
              {OnCreateRecipe::SelectItem, "SelectItem"},
              {OnCreateRecipe::RunActionList, "RunActionList"})

// One item a recipe needs, how many of it, and (for recipes that use slots) where.
struct Ingredient {
    int itemID = 0;
    int amount = 1;
    // Counted from 1.
    int slotNumber = 1;

    int CraftingIndex() const { return slotNumber - 1; }
    // Units needed: the amount for a stackable item, else 1.
    int Amount() const;
    // The inventory manager's definition, or none.
    InvItem* GetItem() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(itemID);
        QV_FIELD(amount);
        QV_FIELD(slotNumber);
    }
};

class Recipe {
public:
    std::string label;
    int id = 0;
    std::vector<Ingredient> ingredients;
    // The item the recipe makes.
    int resultID = 0;
    // Each ingredient must lie in its own slot, and nothing else may.
    bool useSpecificSlots = false;
    QV::OnCreateRecipe onCreateRecipe = QV::OnCreateRecipe::JustMoveToInventory;
    // Run after crafting when onCreateRecipe is RunActionList.
    engine::Ref<ActionListAsset> invActionList;
    engine::Ref<ActionListAsset> actionListOnCreate;

    Recipe() = default;
    // A new recipe with the lowest ID not in use, labelled "Recipe " + (ID + 1).
    explicit Recipe(std::span<const int> idArray);

    // Whether the collection holds exactly what the recipe needs. With a category list (null:
    // no limit), the result must be of one of its categories; an empty list refuses all.
    bool CanBeCrafted(const InvCollection& invCollection,
                      const std::vector<int>* limitToCategoryIDs = nullptr) const;
    // No ingredients, or the collection holds an item no ingredient names.
    bool HasInvalidItems(const InvCollection& invCollection) const;
    const Ingredient* GetIngredientForIndex(int index) const;
    bool RequiresItem(const InvItem* item) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
        QV_FIELD(ingredients);
        QV_FIELD(resultID);
        QV_FIELD(useSpecificSlots);
        QV_FIELD(onCreateRecipe);
        QV_FIELD(invActionList);
        QV_FIELD(actionListOnCreate);
    }

private:
    bool MatchesSlots(const InvCollection& invCollection) const;
    bool MatchesCounts(const InvCollection& invCollection) const;
};

}  // namespace QV

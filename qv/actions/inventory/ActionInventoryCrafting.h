/*
 * Declares the crafting action's settings and its two steps, AssignValues and then Run. Reflect
 * exposes every setting to a visitor, including names that the current choice does not use.
 */
#pragma once
// Clears the ingredients of a crafting area, or makes the result of its recipe.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

enum class ActionCraftingMethod { ClearRecipe = 0, CreateRecipe = 1 };
QV_ENUM_TABLE(ActionCraftingMethod, {ActionCraftingMethod::ClearRecipe, "ClearRecipe"},
              {ActionCraftingMethod::CreateRecipe, "CreateRecipe"})

class ActionInventoryCrafting : public Action {
public:
    ActionCraftingMethod craftingMethod = ActionCraftingMethod::ClearRecipe;
    // When off, Run calls the forms that take no names, so menuName and elementName are ignored;
    // when on, both names are passed together.
    bool specificElement = false;
    std::string menuName;
    // Parameter that may supply menuName; AssignValues passes the current name along and stores
    // the outcome in the same field.
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Crafting"; }
    std::string Description() const override {
        return "Either clears the current arrangement of crafting ingredients, or evaluates them "
               "to create an appropriate result (if this is not done automatically by the recipe "
               "itself).";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(craftingMethod);
        QV_FIELD(specificElement);
        QV_FIELD(menuName);
        QV_FIELD(menuNameParameterID);
        QV_FIELD(elementName);
        QV_FIELD(elementNameParameterID);
    }
};

}  // namespace QV

/*
 * Routes a crafting request to one of two systems: clearing goes to the runtime inventory,
 * creating goes to the player menus. AssignValues settles the menu and element names first, and
 * Run uses them only when specificElement is set.
 */
#include "qv/actions/inventory/ActionInventoryCrafting.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void ActionInventoryCrafting::AssignValues(std::vector<ActionParameter>* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    elementName = AssignString(parameters, elementNameParameterID, elementName);
}

float ActionInventoryCrafting::Run() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // Both methods stop here without an inventory, including creation, which otherwise works
    // through the menus.
    if (!inventory) return 0.0f;
    if (craftingMethod == ActionCraftingMethod::ClearRecipe) {
        if (specificElement) {
            inventory->RemoveRecipe(menuName, elementName);
        } else {
            inventory->RemoveRecipes();
        }
        return 0.0f;
    }
    // With no menus object the creation is skipped silently.
    if (PlayerMenus* menus = KickStarter::playerMenus()) {
        if (specificElement) {
            menus->CreateRecipe(menuName, elementName);
        } else {
            menus->CreateRecipe();
        }
    }
    return 0.0f;
}

}  // namespace QV

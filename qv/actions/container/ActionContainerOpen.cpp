/*
 * Binds a container and, when asked, an inventory box, then either interacts with the container or
 * gives it to the box. AssignParentList must come before AssignValues, because the menu and
 * element names are bound with localVariables. Run uses only what AssignValues resolved.
 */
#include "qv/actions/container/ActionContainerOpen.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actions/MenuElementLookup.h"
#include "qv/actions/container/ActionContainerSet.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Container.h"
#include "qv/menus/elements/MenuInventoryBox.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

void ActionContainerOpen::AssignParentList(ActionList* list) {
    // Variables found on the list's own object win; the scene-wide ones are the fallback, also
    // when list is null.
    LocalVariables* own =
        list ? EngineVersionHandler::GetLocalVariablesOfGameObject(list->gameObject()) : nullptr;
    localVariables = own ? own : KickStarter::localVariables();
}

void ActionContainerOpen::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeContainer = ActionContainerSet::ResolveContainer(parameters, useActive, parameterID,
                                                            constantID, container.get());
    // Cleared before the early return, so a box from an earlier run cannot linger.
    runtimeInventoryBox = nullptr;
    if (useActive || !setElement) return;
    menuName =
        MenuElementLookup::BindName(parameters, menuParameterID, menuName, localVariables.get());
    containerElementName = MenuElementLookup::BindName(parameters, elementParameterID,
                                                       containerElementName, localVariables.get());
    // Only an inventory box takes a container.
    runtimeInventoryBox =
        dynamic_cast<MenuInventoryBox*>(MenuElementLookup::Find(menuName, containerElementName));
}

float ActionContainerOpen::Run() {
    Container* box = runtimeContainer.get();
    // A missing, disabled or inactive container ends the action silently; only a missing inventory
    // box is reported.
    if (!box || !box->enabled() || !box->gameObject()->activeInHierarchy()) return 0.0f;
    // useActive overrides setElement, matching the test in AssignValues and the socket count.
    if (useActive || !setElement) {
        box->Interact();
        return 0.0f;
    }
    if (MenuInventoryBox* inventoryBox = runtimeInventoryBox.get()) {
        inventoryBox->OverrideContainer(box);
    } else {
        LogWarning("Could not find InventoryBox to assign Container");
    }
    return 0.0f;
}

}  // namespace QV

/*
 * Selects a menu element, either the first visible one or one given by name and slot, and can then
 * simulate a click. AssignValues has to fill the names and slot before Run uses them.
 */
#include "qv/actions/menu/ActionMenuSelect.h"

#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void ActionMenuSelect::AssignValues(std::vector<ActionParameter>* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    elementName = AssignString(parameters, elementNameParameterID, elementName);
    slotIndex = AssignInteger(parameters, slotIndexParameterID, slotIndex);
}

float ActionMenuSelect::Run() {
    if (menuName.empty()) return 0.0f;
    Menu* menu = PlayerMenus::GetMenuWithName(menuName);
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menu || !menus) return 0.0f;
    if (selectFirstVisible) {
        // An engine UI menu is selected by object through PlayerMenus, whereas other menus select
        // by element and slot themselves.
        if (menu->IsEngineUI()) {
            menus->SelectUIElement(menu->GetObjectToSelect());
        } else {
            menu->Select(menu->GetFirstVisibleElement(), 0);
        }
    } else if (!elementName.empty()) {
        menu->Select(elementName, slotIndex);
    }
    if (simulateClick) menus->SimulateClick(menuName, elementName, slotIndex);
    return 0.0f;
}

}  // namespace QV

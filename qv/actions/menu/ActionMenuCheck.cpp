/*
 * Answers a yes-or-no question about a menu or one of its elements. AssignParentList supplies the
 * local variables, AssignValues uses them to bind the authored names, and CheckCondition looks up
 * the menu by the bound name, so they must run in that order. A menu or element that cannot be
 * found gives false.
 */
#include "qv/actions/menu/ActionMenuCheck.h"

#include "qv/actions/MenuElementLookup.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

void ActionMenuCheck::AssignParentList(ActionList* /*list*/) {
    // Only an empty reference is filled, so variables that were set earlier are kept.
    if (!localVariables) localVariables = KickStarter::localVariables();
}

void ActionMenuCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    _menuToCheck = MenuElementLookup::BindName(parameters, menuToCheckParameterID, menuToCheck,
                                               localVariables.get());
    _elementToCheck = MenuElementLookup::BindName(parameters, elementToCheckParameterID,
                                                  elementToCheck, localVariables.get());
}

bool ActionMenuCheck::CheckCondition() {
    Menu* menu = PlayerMenus::GetMenuWithName(_menuToCheck);
    if (!menu) return false;
    switch (checkType) {
        case MenuCheckType::MenuIsVisible:
            return menu->IsVisible();
        case MenuCheckType::MenuIsLocked:
            return menu->isLocked;
        case MenuCheckType::ElementIsVisible: {
            const MenuElement* element = menu->GetElementWithName(_elementToCheck);
            return element && element->IsVisible();
        }
    }
    return false;
}

}  // namespace QV

/*
 * Finds an element by its menu and element names and tests its slot count. AssignValues settles
 * the names and the number before CheckCondition reads them.
 */
#include "qv/actions/menu/ActionMenuSlotCheck.h"

#include "qv/actions/MenuElementLookup.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

void ActionMenuSlotCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    menuToCheck = AssignString(parameters, menuToCheckParameterID, menuToCheck);
    elementToCheck = AssignString(parameters, elementToCheckParameterID, elementToCheck);
    numToCheck = AssignInteger(parameters, numToCheckParameterID, numToCheck);
}

bool ActionMenuSlotCheck::CheckCondition() {
    const MenuElement* element = MenuElementLookup::Find(menuToCheck, elementToCheck);
    // The slot count is the left operand. A missing element fails whatever intCondition is.
    return element && CompareIntegers(element->GetNumSlots(), intCondition, numToCheck);
}

}  // namespace QV

/*
 * Tests whether a container holds an item, or how its count compares with a number, after
 * resolving both from parameters.
 */
#include "qv/actions/container/ActionContainerCheck.h"

#include "qv/actions/container/ActionContainerSet.h"
#include "qv/inventory/Container.h"

namespace QV {

void ActionContainerCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, invParameterID, invID);
    runtimeContainer = ActionContainerSet::ResolveContainer(parameters, useActive, parameterID,
                                                            constantID, container.get());
}

bool ActionContainerCheck::CheckCondition() {
    const Container* box = runtimeContainer.get();
    // A missing container fails outright, even for a comparison that a count of 0 would pass.
    if (!box) return false;
    const int count = box->GetCount(invID);
    return doCount ? CompareIntegers(count, intCondition, intValue) : count > 0;
}

}  // namespace QV

/*
 * Resolves the object in AssignValues and answers from its state at the moment of the check,
 * failing when it is null.
 */
#include "qv/actions/object/ActionObjectCheck.h"

namespace QV {

void ActionObjectCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeGameObject = AssignFile(parameters, parameterID, constantID, gameObject.get());
}

bool ActionObjectCheck::CheckCondition() {
    const engine::GameObject* object = runtimeGameObject.get();
    return object && object->activeInHierarchy();
}

}  // namespace QV

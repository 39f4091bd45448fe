/*
 * Lets only a PopUp variable through at binding and later uses its value, unchanged, as the output
 * index. A variable of another type is dropped, so GetNextOutputIndex need only test for null.
 */
#include "qv/actions/variable/ActionVarPopup.h"

#include "qv/variables/GVar.h"

namespace QV {

void ActionVarPopup::AssignValues(std::vector<ActionParameter>* parameters) {
    GVar* found = variable.Assign(parameters, isAssetFile);
    if (!found) {
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that does not exist!");
    } else if (found->type != VariableType::PopUp) {
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!");
        // Makes a later run return -1 instead of taking another type's val for an output number.
        variable.runtimeVariable = nullptr;
    }
}

int ActionVarPopup::GetNextOutputIndex() {
    if (numSockets <= 0 || !variable.runtimeVariable) return -1;
    return variable.runtimeVariable->val;
}

}  // namespace QV

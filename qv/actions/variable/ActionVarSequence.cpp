/*
 * Returns the current output and moves a counter on, which wraps or stays at the end as doLoop
 * says. The counter is either ownVarValue, counting from 0, or an Integer variable, counting from
 * 1. Without a usable variable the second way returns -1 and nothing moves on.
 */
#include "qv/actions/variable/ActionVarSequence.h"

#include <algorithm>

#include "qv/variables/GVar.h"
#include "qv/variables/Variables.h"

namespace QV {

void ActionVarSequence::AssignValues(std::vector<ActionParameter>* parameters) {
    variable.runtimeVariable = nullptr;
    if (saveToVariable) variable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBack);
}

int ActionVarSequence::GetNextOutputIndex() {
    const int n = numSockets;
    if (n <= 0) return -1;
    if (!saveToVariable) {
        const int output = ownVarValue;
        ownVarValue = output + 1;
        // With 3 outputs the results are 0, 1, 2, then 0 again when looping or 2 from there on.
        if (ownVarValue >= n) ownVarValue = doLoop ? 0 : n - 1;
        return output;
    }
    GVar* counter = variable.runtimeVariable;
    if (variable.variableID == -1 || !counter) return -1;
    if (counter->type != VariableType::Integer) {
        LogWarning(
            "'Variable: Run sequence' Action is referencing a Variable that does not exist "
            "or is not an Integer!");
        return -1;
    }
    // A variable at 0 or below counts as 1 and gives output 0. With 3 outputs, a value of 3 gives
    // output 2 and then becomes 1 or stays 3.
    const int next = std::max(counter->val, 1);
    const int output = next - 1;
    // Past the last output: back to the first, or stay on the last.
    const int after = next >= n ? (doLoop ? 1 : n) : next + 1;
    counter->IntegerValue(after);
    counter->Upload(variable.location, variable.runtimeVariables.get());
    return output;
}

}  // namespace QV

/*
 * Draws an output at random and, when repeats are refused, draws again until the result differs
 * from the last one. The last output lives in ownVarValue and also in an Integer variable if one
 * is bound, whose value then takes precedence. AssignValues has to bind that variable before
 * GetNextOutputIndex reads it.
 */
#include "qv/actions/variable/ActionRandomCheck.h"

#include "engine/core/Random.h"
#include "qv/variables/GVar.h"

namespace QV {

void ActionRandomCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    // Cleared first so that no pointer from an earlier run remains when saveToVariable is off.
    variable.runtimeVariable = nullptr;
    if (saveToVariable) variable.Assign(parameters, isAssetFile);
}

int ActionRandomCheck::GetNextOutputIndex() {
    const int n = numSockets;
    if (n <= 0) {
        LogWarning("Could not compute Random check because no values were possible!");
        return -1;
    }
    int drawn = engine::Random::Range(0, n);
    // A single output would make the redraw below endless, so it is returned at once.
    if (n < 2 || !disallowSuccessive) return drawn;

    GVar* last = variable.runtimeVariable;
    const bool remembered = saveToVariable && last && last->type == VariableType::Integer;
    if (saveToVariable) {
        if (remembered) {
            // With 3 outputs and a variable holding 2, a draw of 2 is repeated until it gives
            // another number.
            ownVarValue = last->val;
        } else {
            LogWarning("No Integer variable found!");
        }
    }
    while (drawn == ownVarValue) drawn = engine::Random::Range(0, n);
    ownVarValue = drawn;
    if (remembered) last->IntegerValue(drawn);
    return drawn;
}

}  // namespace QV

/*
 * Binds the variable to check and, unless a value is entered, a second one to compare with, then
 * turns the comparison into an output: 0 if the condition holds, 1 if not, -1 if a needed variable
 * was not found. AssignValues must run before GetNextOutputIndex, which reads the pointers it
 * leaves behind.
 */
#include "qv/actions/variable/ActionVarCheck.h"

#include "qv/variables/GVar.h"
#include "qv/variables/Variables.h"

namespace QV {

void ActionVarCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    variable.Assign(parameters, isAssetFile, VariableReference::Use::WriteBackFromObject);
    AssignCompareValue(parameters, checkParameterID);

    // CheckCondition passes this pointer on whatever the method, so with EnteredValue it must be
    // null and not a leftover from an earlier binding.
    runtimeCompareVariable = nullptr;
    switch (getVarMethod) {
        case GetVarMethod::GlobalVariable:
        case GetVarMethod::LocalVariable:
            // A local variable to compare with is looked up in the set held by the checked
            // variable's reference; the component arguments stay null and 0.
            runtimeCompareVariable = VariableReference::Find(
                getVarMethod == GetVarMethod::GlobalVariable ? VariableLocation::Global
                                                             : VariableLocation::Local,
                compareVariableID, parameters, checkParameterID, nullptr, 0,
                variable.localVariables.get());
            break;
        case GetVarMethod::ComponentVariable:
            runtimeCompareVariable = VariableReference::Find(
                VariableLocation::Component, compareVariableID, parameters, checkParameterID,
                compareVariables.get(), compareVariablesConstantID, nullptr);
            break;
        case GetVarMethod::EnteredValue:
            break;
    }
}

int ActionVarCheck::GetNextOutputIndex() {
    // An entered value needs no second variable, so a null pointer counts as missing only with the
    // other methods.
    if (getVarMethod != GetVarMethod::EnteredValue && !runtimeCompareVariable) {
        LogWarning(
            "The 'Variable: Check' Action halted the ActionList because it cannot find the " +
            std::string(engine::EnumName(getVarMethod)) + " to compare with.");
        return -1;
    }
    if (!variable.runtimeVariable) {
        LogWarning(
            "The 'Variable: Check' Action halted the ActionList because it cannot find the " +
            std::string(engine::EnumName(variable.location)) + " Variable with an ID of " +
            std::to_string(variable.variableID));
        return -1;
    }
    return CheckCondition() ? 0 : 1;
}

// A type mismatch gives false, so it leaves through output 1 and not with -1. An Integer checked
// against a Float fails with a warning, while a String checked against an Integer goes on to
// CompareWith. A null second variable skips the type test.
bool ActionVarCheck::CheckCondition(GVar* checked, GVar* compared) {
    if (!checked) {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return false;
    }
    // Any variable has a text to compare with a String variable's.
    if (compared && compared->type != checked->type && checked->type != VariableType::String) {
        LogWarning("Cannot compare " + checked->label + " and " + compared->label +
                   " as they are not the same type!");
        return false;
    }
    return CompareWith(*checked, compared, variable.localVariables.get());
}

}  // namespace QV

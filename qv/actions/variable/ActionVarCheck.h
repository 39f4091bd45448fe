/*
 * Joins a reference to the checked variable with the comparison settings inherited from
 * CompareValue and an optional second variable. getVarMethod decides whether that second variable
 * is looked for at all. AssignValues fills the run state, and GetNextOutputIndex then picks an
 * output through CheckCondition. The run state is not reflected, so it has to be bound again
 * before a check.
 */
#pragma once
// Compares a variable with a value entered here (or given by a parameter) or with another
// variable. Without the variable, or without the variable to compare with, the list stops.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"
#include "qv/actions/variable/CompareValue.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

// Where the other side of the comparison comes from.
enum class GetVarMethod {
    EnteredValue = 0,
    GlobalVariable = 1,
    LocalVariable = 2,
    ComponentVariable = 3
};
QV_ENUM_TABLE(GetVarMethod, {GetVarMethod::EnteredValue, "EnteredValue"},
              {GetVarMethod::GlobalVariable, "GlobalVariable"},
              {GetVarMethod::LocalVariable, "LocalVariable"},
              {GetVarMethod::ComponentVariable, "ComponentVariable"})

class ActionVarCheck : public ActionCheck, public CompareValue {
public:
    VariableReference variable;
    GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
    // Used twice in AssignValues: for the entered value, and in the lookup of the variable to
    // compare with.
    int checkParameterID = -1;
    int compareVariableID = 0;
    // Read, with the constant ID below, only for ComponentVariable.
    engine::Ref<Variables> compareVariables;
    int compareVariablesConstantID = 0;

    // Run state.
    GVar* runtimeCompareVariable = nullptr;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Compares a variable with a value, or with another variable.";
    }

    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;
    bool CheckCondition() override {
        return CheckCondition(variable.runtimeVariable, runtimeCompareVariable);
    }
    // Takes the two variables from the caller, but still compares by this action's own settings
    // and local variables.
    bool CheckCondition(GVar* checked, GVar* compared);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        variable.Reflect(v, VariableReference::plainNames);
        QV_FIELD(getVarMethod);
        QV_FIELD(checkParameterID);
        QV_FIELD(compareVariableID);
        QV_FIELD(compareVariables);
        QV_FIELD(compareVariablesConstantID);
        // CompareValue is a second base that QV_BASE(ActionCheck) does not name, so its fields are
        // visited by a call of their own.
        CompareValue::Reflect(v);
    }
};

}  // namespace QV

/*
 * Holds two references of the same type, one to read and one to write. As their inner fields are
 * the same, Reflect gives each its own table of names. Both references need the parent list and
 * their values assigned before Run.
 */
#pragma once
// Copies one variable's value into another, converting it to the target's type.

#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

class ActionVarCopy : public Action {
public:
    // The names go by position, so newNames must keep the same order.
    static constexpr VariableReference::Names oldNames{
        "oldLocation", "oldVariableID", "oldParameterID", "oldVariables", "oldVariablesConstantID"};
    static constexpr VariableReference::Names newNames{
        "newLocation", "newVariableID", "newParameterID", "newVariables", "newVariablesConstantID"};

    VariableReference oldVariable;
    VariableReference newVariable;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Copy"; }
    std::string Description() const override {
        return "Copies the value of one variable into another, converting it between types.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        // Using one table for both calls would give the two references the same field names.
        oldVariable.Reflect(v, oldNames);
        newVariable.Reflect(v, newNames);
    }
};

}  // namespace QV

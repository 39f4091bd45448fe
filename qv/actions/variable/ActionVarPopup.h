/*
 * Couples a variable reference with the number of outputs on offer. The reference gets its list
 * and is bound first, and GetNextOutputIndex then reads the variable's number without any offset,
 * so a value of 0 gives output index 0.
 */
#pragma once
// Leaves through the output whose number is a PopUp variable's value.

#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

class ActionVarPopup : public Action {
public:
    VariableReference variable;
    // At 0 or below, GetNextOutputIndex returns -1 whatever the variable holds.
    int numSockets = 2;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Pop Up switch"; }
    std::string Description() const override {
        return "Leaves through the output that matches the value of a PopUp variable.";
    }
    int NumSockets() const override { return numSockets; }

    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        variable.Reflect(v, VariableReference::plainNames);
        QV_FIELD(numSockets);
    }
};

}  // namespace QV

#pragma once
// Leaves through one of its outputs, drawn at random; it may refuse to draw the same output
// twice in a row, remembering the last in an Integer variable or by itself.

#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

class ActionRandomCheck : public Action {
public:
    int numSockets = 2;
    bool disallowSuccessive = false;
    bool saveToVariable = true;
    // The last output drawn.
    int ownVarValue = -1;
    VariableReference variable;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Check random number"; }
    std::string Description() const override {
        return "Leaves through one of its outputs, chosen at random.";
    }
    int NumSockets() const override { return numSockets; }

    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(numSockets);
        QV_FIELD(disallowSuccessive);
        QV_FIELD(saveToVariable);
        QV_FIELD(ownVarValue);
        variable.Reflect(v, VariableReference::plainNames);
    }
};

}  // namespace QV

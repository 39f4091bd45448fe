#pragma once
// Leaves through its outputs in turn, one more at each run: counted by its own counter, or
// by an Integer variable that holds the 1-based number of the next output. At the last
// output it starts again (doLoop) or stays there.

#include "qv/actionlists/Action.h"
#include "qv/actions/variable/VariableReference.h"

namespace QV {

class ActionVarSequence : public Action {
public:
    VariableReference variable;
    int numSockets = 2;
    bool doLoop = false;
    bool saveToVariable = false;
    // The next output, when counted here.
    int ownVarValue = 0;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Run sequence"; }
    std::string Description() const override {
        return "Leaves through each of its outputs in turn, counting with its own counter or with "
               "an Integer variable.";
    }
    int NumSockets() const override { return numSockets; }

    void AssignParentList(ActionList* list) override { variable.AssignParentList(list); }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    int GetNextOutputIndex() override;
    void ResetAssetValues() override { ownVarValue = 0; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        variable.Reflect(v, VariableReference::plainNames);
        QV_FIELD(numSockets);
        QV_FIELD(doLoop);
        QV_FIELD(saveToVariable);
        QV_FIELD(ownVarValue);
    }
};

}  // namespace QV

#pragma once
// Gives the global variables, or the local variables of the list's scene, the values of one
// of their presets.

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/variables/VariableType.h"

namespace QV {

class LocalVariables;

class ActionVarPreset : public Action {
public:
    VariableLocation location = VariableLocation::Global;
    int presetID = 0;
    int parameterID = -1;
    bool ignoreOptionLinked = false;

    // Bound from the running list.
    engine::Ref<LocalVariables> localVariables;

    ActionCategory Category() const override { return ActionCategory::Variable; }
    std::string Title() const override { return "Assign preset"; }
    std::string Description() const override {
        return "Gives the global or local variables the values of one of their presets.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(location);
        QV_FIELD(presetID);
        QV_FIELD(parameterID);
        QV_FIELD(ignoreOptionLinked);
    }
};

}  // namespace QV

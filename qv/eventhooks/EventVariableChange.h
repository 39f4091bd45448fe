#pragma once
// Runs when a variable changes: a global one, one local to the scene, or one of a Variables
// component; optionally only one ID and, for components, one component.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"
#include "qv/variables/VariableType.h"

namespace QV {

class GVar;
class Variables;

class EventVariableChange : public EventBase {
public:
    engine::Ref<Variables> variables;
    VariableLocation variableLocation = VariableLocation::Global;
    int varID = -1;

    EventVariableChange();
    EventVariableChange(int _id, std::string _label, ActionListAsset* _actionListAsset,
                        std::vector<int> _parameterIDs, Variables* _variables,
                        VariableLocation _variableLocation, int _varID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(variables);
        QV_FIELD(variableLocation);
        QV_FIELD(varID);
    }

private:
    void OnVariableChange(GVar* variable);
    bool LocationPasses(const GVar& variable) const;
};

}  // namespace QV

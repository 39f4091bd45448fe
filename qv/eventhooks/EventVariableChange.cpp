/*
 * Filters one shared variable-change event down to the variables this hook watches. Register
 * subscribes once, OnVariableChange tests the ID and then the location, and Run receives the
 * variable in the form that GetParameterReferences announces for that location. Those two switches
 * have to be changed together.
 */
#include "qv/eventhooks/EventVariableChange.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

EventVariableChange::EventVariableChange() = default;

EventVariableChange::EventVariableChange(int _id, std::string _label,
                                         ActionListAsset* _actionListAsset,
                                         std::vector<int> _parameterIDs, Variables* _variables,
                                         VariableLocation _variableLocation, int _varID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      variables(_variables),
      variableLocation(_variableLocation),
      varID(_varID) {}

void EventVariableChange::Register() {
    Keep(EventManager::OnVariableChange.Subscribe(
        [this](GVar* variable) { OnVariableChange(variable); }));
}

// Many variables change each frame: the ID is tested first, and each membership test is one
// address comparison, whatever the number of variables.
void EventVariableChange::OnVariableChange(GVar* variable) {
    if (!variable) return;
    // -1 accepts every ID. With varID 5, a change to variable 7 stops here, before any location is
    // looked up.
    if (varID != -1 && variable->id != varID) return;
    if (!LocationPasses(*variable)) return;
    switch (variableLocation) {
        case VariableLocation::Global:
        case VariableLocation::Local:
            // Global and local variables travel as their ID; a component variable travels as a
            // pointer, which identifies it without a separate reference to its component.
            Run({EventValue::FromInteger(variable->id)});
            break;
        case VariableLocation::Component:
            Run({EventValue::FromComponentVariable(variable)});
            break;
    }
}

bool EventVariableChange::LocationPasses(const GVar& variable) const {
    const LocalVariables* localVariables = KickStarter::localVariables();
    // Without local variables in the scene nothing counts as local, and the null test keeps
    // localVars from being read.
    const bool isLocal = localVariables && variable.IsIn(localVariables->localVars);
    switch (variableLocation) {
        case VariableLocation::Global:
            return variable.IsGlobalVariable();
        case VariableLocation::Local:
            return isLocal;
        case VariableLocation::Component:
            // Component variables are recognised by exclusion: whatever is neither local nor
            // global.
            if (isLocal || variable.IsGlobalVariable()) return false;
            // With no component assigned, a variable of any component passes; otherwise it must
            // belong to the assigned one.
            return !variables || variable.IsIn(variables->vars);
    }
    // Reached only if the setting holds a value outside the three cases; the hook then stays
    // silent.
    return false;
}

std::vector<EventBase::ParameterReference> EventVariableChange::GetParameterReferences() const {
    switch (variableLocation) {
        case VariableLocation::Global:
            return {{ParameterType::GlobalVariable, "Global variable"}};
        case VariableLocation::Local:
            return {{ParameterType::LocalVariable, "Local variable"}};
        case VariableLocation::Component:
            return {{ParameterType::ComponentVariable, "Component variable"}};
    }
    return {};
}

std::vector<std::string> EventVariableChange::EditorNames() const {
    return {"Variable/Change Global", "Variable/Change Local", "Variable/Change Component"};
}

std::string EventVariableChange::EventName() const {
    // The same name for all three locations, since they share one event.
    return "OnVariableChange";
}

std::string EventVariableChange::ConditionHelp() const {
    const std::string location(engine::EnumName(variableLocation));
    // 0 counts as a real ID: varID 0 gets the sentence that names the variable, and -1 the general
    // one.
    if (varID < 0) return "Whenever a " + location + " variable's value is changed.";
    return "Whenever " + location + " variable " + std::to_string(varID) + "'s value is changed.";
}

}  // namespace QV

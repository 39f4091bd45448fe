/*
 * Turns an authored reference into a pointer to the variable for one run of an action.
 * AssignParentList has to come first, since it chooses the store that a Local lookup searches;
 * Assign then clears the last result and calls Find. For a Component variable Assign also works
 * out the component itself, which list parameters may replace when the action writes.
 */
#include "qv/actions/variable/VariableReference.h"

#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionList.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

// A null list, or an object for which no local variables are found, falls back to the active
// scene's store.
void VariableReference::AssignParentList(ActionList* list) {
    LocalVariables* own =
        list ? EngineVersionHandler::GetLocalVariablesOfGameObject(list->gameObject()) : nullptr;
    localVariables = own ? own : KickStarter::localVariables();
}

// variableID is a reference to the caller's field. For Global and Local variables an ID taken from
// a parameter overwrites it and remains there after the call.
GVar* VariableReference::Find(VariableLocation location, int& variableID,
                              std::vector<ActionParameter>* parameters, int parameterID,
                              Variables* variables, int variablesConstantID,
                              LocalVariables* localVariables) {
    switch (location) {
        case VariableLocation::Global:
            variableID = Action::AssignVariableID(parameters, parameterID, variableID);
            return GlobalVariables::GetVariable(variableID, true);
        case VariableLocation::Local:
            variableID = Action::AssignVariableID(parameters, parameterID, variableID);
            return LocalVariables::GetVariable(variableID, localVariables);
        case VariableLocation::Component: {
            Variables* holder = Action::AssignFile<Variables>(variablesConstantID, variables);
            GVar* found = holder ? holder->GetVariable(variableID) : nullptr;
            // The parameter is applied to the variable found, not to its ID. It is consulted even
            // when there is no component and found is null.
            return Action::AssignVariable(parameters, parameterID, found);
        }
    }
    return nullptr;
}

GVar* VariableReference::Assign(std::vector<ActionParameter>* parameters, bool isAssetFile,
                                Use use) {
    // Clearing both first keeps an early return or a failed lookup from leaving the previous run's
    // pointers in place.
    runtimeVariable = nullptr;
    runtimeVariables = nullptr;
    // An asset list cannot know which scene's local variables it will meet.
    if (location == VariableLocation::Local && isAssetFile) return nullptr;
    runtimeVariable = Find(location, variableID, parameters, parameterID, variables.get(),
                           variablesConstantID, localVariables.get());
    if (location != VariableLocation::Component) return runtimeVariable;

    // Find returns only the variable, so its component is resolved a second time here. Global and
    // Local variables have already returned with runtimeVariables null.
    Variables* holder = Action::AssignFile<Variables>(variablesConstantID, variables.get());
    if (use != Use::Read)
        holder = Action::AssignVariablesComponent(parameters, parameterID, holder);
    runtimeVariables = holder;
    const ActionParameter* parameter = Action::GetParameterWithID(parameters, parameterID);
    // Here the object named by the parameter supplies the variable too. With variableID 3, the
    // result of Find is replaced by variable 3 of the holder chosen above.
    if (use == Use::WriteBackFromObject && holder && parameter &&
        parameter->parameterType == ParameterType::GameObject) {
        runtimeVariable = holder->GetVariable(variableID);
    }
    return runtimeVariable;
}

}  // namespace QV

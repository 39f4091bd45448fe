/*
 * Applies a preset to the local or to the global variables. AssignParentList picks the local set,
 * AssignValues settles the preset ID, and Run hands that ID to one of the two.
 */
#include "qv/actions/variable/ActionVarPreset.h"

#include "qv/actionlists/ActionList.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

void ActionVarPreset::AssignParentList(ActionList* list) {
    // The set found for the list's own game object wins; KickStarter's serves when there is none
    // or no list.
    LocalVariables* own =
        list ? EngineVersionHandler::GetLocalVariablesOfGameObject(list->gameObject()) : nullptr;
    localVariables = own ? own : KickStarter::localVariables();
}

void ActionVarPreset::AssignValues(std::vector<ActionParameter>* parameters) {
    presetID = AssignVariableID(parameters, parameterID, presetID);
}

float ActionVarPreset::Run() {
    // In an asset file even a Local location goes on to the runtime variables below.
    if (location == VariableLocation::Local && !isAssetFile) {
        if (LocalVariables* local = localVariables.get()) local->AssignFromPreset(presetID);
        return 0.0f;
    }
    if (RuntimeVariables* runtime = KickStarter::runtimeVariables()) {
        runtime->AssignFromPreset(presetID, ignoreOptionLinked);
    }
    return 0.0f;
}

}  // namespace QV

/*
 * Saves and restores an object's component variables, keeping them in step with the values they
 * are linked to: links are read before a save and written after a load.
 */
#include "qv/save/remember/RememberVariables.h"

#include "qv/save/SaveSystem.h"
#include "qv/save/remember/VariablesData.h"
#include "qv/variables/Variables.h"

namespace QV {

Variables* RememberVariables::Target() {
    if (!variablesToSave) variablesToSave = GetComponent<Variables>();
    return variablesToSave.get();
}

std::string RememberVariables::SaveData() {
    Variables* variables = Target();
    if (!variables) return {};
    // Linked values (animator parameters, options ...) are what the player sees: take them first.
    for (GVar& var : variables->vars) var.Download(VariableLocation::Component, variables);
    VariablesData data;
    data.variablesData =
        SaveSystem::CreateVariablesData(variables->vars, false, VariableLocation::Component);
    return SaveRecord(data);
}

void RememberVariables::LoadData(const std::string& stringData) {
    Variables* variables = Target();
    if (!variables) return;
    auto data = LoadRecord<VariablesData>(stringData);
    if (!data) return;
    // The stored text must fill the variables before the upload. Without the upload, linked
    // sources would keep their old values, and the next save would download those over the loaded
    // ones.
    SaveSystem::UnloadVariablesData(data->variablesData, true, &variables->vars, false);
    for (GVar& var : variables->vars) {
        var.Upload(VariableLocation::Component, variables);
        var.BackupValue();
    }
}

}  // namespace QV

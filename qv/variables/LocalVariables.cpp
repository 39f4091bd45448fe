/*
 * Looks up, reads and writes the variables of one scene store, and applies presets to them. The
 * static accessors go through GetVariable, which scans the scene's list for an ID and gives null
 * when the store or the variable is absent, and each accessor turns that null into an empty value
 * or no action. Presets are matched to variables by ID, while the translation methods take a
 * position in the list instead.
 */
#include "qv/variables/LocalVariables.h"

#include "qv/core/KickStarter.h"

namespace QV {

// Translations are built before the backup for each variable, so the backup is taken from a
// variable that is fully set up.
void LocalVariables::OnInitGameEngine() {
    for (GVar& variable : localVars) {
        variable.CreateRuntimeTranslations();
        variable.BackupValue();
    }
}

void LocalVariables::BackupAllValues() {
    for (GVar& variable : localVars) variable.BackupValue();
}

// A linear search in which the first match wins, so IDs should be unique. The result points into
// the vector, so adding or removing variables can leave it dangling; look it up again rather than
// keeping it.
GVar* LocalVariables::GetVariable(int id, LocalVariables* localVariables) {
    if (!localVariables) localVariables = KickStarter::localVariables();
    if (!localVariables) return nullptr;
    for (GVar& variable : localVariables->localVars) {
        if (variable.id == id) return &variable;
    }
    return nullptr;
}

// Matches the label exactly, including case.
GVar* LocalVariables::GetVariable(const std::string& label, LocalVariables* localVariables) {
    if (!localVariables) localVariables = KickStarter::localVariables();
    if (!localVariables) return nullptr;
    for (GVar& variable : localVariables->localVars) {
        if (variable.label == label) return &variable;
    }
    return nullptr;
}

// Null means that there is no scene store, which differs from a store with an empty list.
std::vector<GVar>* LocalVariables::GetAllVars() {
    LocalVariables* store = KickStarter::localVariables();
    return store ? &store->localVars : nullptr;
}

int LocalVariables::GetIntegerValue(int id) {
    const GVar* variable = GetVariable(id);
    return variable ? variable->IntegerValue() : 0;
}

bool LocalVariables::GetBooleanValue(int id) {
    const GVar* variable = GetVariable(id);
    return variable && variable->BooleanValue();
}

std::string LocalVariables::GetStringValue(int id, int languageNumber) {
    const GVar* variable = GetVariable(id);
    return variable ? variable->GetValue(languageNumber) : std::string();
}

float LocalVariables::GetFloatValue(int id) {
    const GVar* variable = GetVariable(id);
    return variable ? variable->FloatValue() : 0.0f;
}

engine::Vector3 LocalVariables::GetVector3Value(int id) {
    const GVar* variable = GetVariable(id);
    return variable ? variable->Vector3Value() : engine::Vector3(0.0f);
}

// The variable's val is the index of the chosen label, and the text is looked up from it in the
// requested language.
std::string LocalVariables::GetPopupValue(int id, int languageNumber) {
    const GVar* variable = GetVariable(id);
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

// Sets the value without calling Upload, unlike the global setters, which can push to a link.
void LocalVariables::SetIntegerValue(int id, int value) {
    if (GVar* variable = GetVariable(id)) variable->IntegerValue(value);
}

void LocalVariables::SetBooleanValue(int id, bool value) {
    if (GVar* variable = GetVariable(id)) variable->BooleanValue(value);
}

void LocalVariables::SetStringValue(int id, const std::string& value) {
    if (GVar* variable = GetVariable(id)) variable->TextValue(value);
}

void LocalVariables::SetFloatValue(int id, float value) {
    if (GVar* variable = GetVariable(id)) variable->FloatValue(value);
}

void LocalVariables::SetVector3Value(int id, const engine::Vector3& value) {
    if (GVar* variable = GetVariable(id)) variable->Vector3Value(value);
}

// A pop-up is stored as its index, so the integer setter does the work.
void LocalVariables::SetPopupValue(int id, int value) {
    SetIntegerValue(id, value);
}

// Variables for which the preset holds no value keep their present one.
void LocalVariables::AssignFromPreset(const VarPreset& varPreset) {
    for (GVar& variable : localVars) {
        if (const PresetValue* value = varPreset.GetPresetValue(variable.id))
            variable.AssignPreset(*value);
    }
}

// An unknown preset ID changes nothing.
void LocalVariables::AssignFromPreset(int presetID) {
    if (const VarPreset* preset = GetPreset(presetID)) AssignFromPreset(*preset);
}

VarPreset* LocalVariables::GetPreset(int presetID) {
    for (VarPreset& preset : varPresets) {
        if (preset.ID == presetID) return &preset;
    }
    return nullptr;
}

// The index is a position in localVars, not a variable ID. One out of range gives an empty string.
std::string LocalVariables::GetTranslatableString(int index) const {
    if (index < 0 || index >= static_cast<int>(localVars.size())) return {};
    return localVars[static_cast<size_t>(index)].GetTranslatableString(0);
}

int LocalVariables::GetTranslationID(int index) const {
    if (index < 0 || index >= static_cast<int>(localVars.size())) return -1;
    return localVars[static_cast<size_t>(index)].GetTranslationID(0);
}

}  // namespace QV

/*
 * Finds global variables in the run-time list by ID or label and reads, writes, backs up or
 * synchronises them. Getters go through Found, which warns about an unknown ID and leads to a
 * neutral value such as 0 or empty text; setters use GetVariable and do nothing when the ID is
 * unknown. Writing goes through the variable's own setter, so change events and pop-up limits
 * apply, and the link is updated only on request.
 */
#include "qv/variables/GlobalVariables.h"

#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/variables/GVar.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

std::vector<GVar>* GlobalVariables::GetAllVars() {
    // Null means there are no run-time variables at all, which callers treat differently from a
    // list lacking the ID.
    if (!KickStarter::persistentEngine()) return nullptr;
    RuntimeVariables* runtime = KickStarter::runtimeVariables();
    return runtime ? &runtime->globalVars : nullptr;
}

GVar* GlobalVariables::GetVariable(int id, bool synchronise) {
    std::vector<GVar>* vars = GetAllVars();
    if (!vars) return nullptr;
    for (GVar& variable : *vars) {
        if (variable.id != id) continue;
        // Synchronising can run event listeners while the list is being walked, so they must not
        // add or remove globals. The returned pointer refers into the vector and is likewise lost
        // if that reallocates.
        if (synchronise) variable.Download(VariableLocation::Global);
        return &variable;
    }
    return nullptr;
}

GVar* GlobalVariables::GetVariable(const std::string& label, bool synchronise) {
    std::vector<GVar>* vars = GetAllVars();
    if (!vars) return nullptr;
    for (GVar& variable : *vars) {
        // Labels must match exactly, including case; with duplicates, the first in the list wins.
        if (variable.label != label) continue;
        if (synchronise) variable.Download(VariableLocation::Global);
        return &variable;
    }
    return nullptr;
}

void GlobalVariables::BackupAll() {
    if (std::vector<GVar>* vars = GetAllVars()) {
        // Keeps only each variable's val and floatVal, overwriting the previous backup.
        for (GVar& variable : *vars) variable.BackupValue();
    }
}

void GlobalVariables::UploadAll() {
    if (std::vector<GVar>* vars = GetAllVars()) {
        for (GVar& variable : *vars) variable.Upload(VariableLocation::Global);
    }
}

void GlobalVariables::DownloadAll() {
    if (std::vector<GVar>* vars = GetAllVars()) {
        // Affects only variables linked to custom scripts; options-linked ones are not read here.
        for (GVar& variable : *vars) variable.Download(VariableLocation::Global);
    }
}

GVar* GlobalVariables::Found(int id, bool synchronise) {
    // Stays quiet when there is no list, so reading globals outside a running game gives no
    // warning.
    if (!GetAllVars()) return nullptr;
    GVar* variable = GetVariable(id, synchronise);
    if (!variable) QVDebug::LogWarning("Variable with ID=" + std::to_string(id) + " not found!");
    return variable;
}

int GlobalVariables::GetIntegerValue(int id, bool synchronise) {
    GVar* variable = Found(id, synchronise);
    return variable ? variable->IntegerValue() : 0;
}

bool GlobalVariables::GetBooleanValue(int id, bool synchronise) {
    GVar* variable = Found(id, synchronise);
    // True only when val is exactly 1, whatever the variable's type; an integer of 2 reads as
    // false.
    return variable && variable->BooleanValue();
}

std::string GlobalVariables::GetStringValue(int id, bool synchronise, int languageNumber) {
    GVar* variable = Found(id, synchronise);
    // Works for other types too, formatting the value as text.
    return variable ? variable->GetValue(languageNumber) : std::string();
}

float GlobalVariables::GetFloatValue(int id, bool synchronise) {
    GVar* variable = Found(id, synchronise);
    return variable ? variable->FloatValue() : 0.0f;
}

engine::Vector3 GlobalVariables::GetVector3Value(int id, bool synchronise) {
    GVar* variable = Found(id, synchronise);
    return variable ? variable->Vector3Value() : engine::Vector3(0.0f);
}

std::string GlobalVariables::GetPopupValue(int id, bool synchronise, int languageNumber) {
    GVar* variable = Found(id, synchronise);
    return variable ? variable->GetPopUpForIndex(variable->val, languageNumber) : std::string();
}

void GlobalVariables::SetIntegerValue(int id, int value, bool uploadValue) {
    if (GVar* variable = GetVariable(id)) {
        variable->IntegerValue(value);
        // Upload comes after the setter because it hands on the variable itself, not the value
        // passed in.
        if (uploadValue) variable->Upload(VariableLocation::Global);
    }
}

void GlobalVariables::SetBooleanValue(int id, bool value, bool uploadValue) {
    if (GVar* variable = GetVariable(id)) {
        variable->BooleanValue(value);
        if (uploadValue) variable->Upload(VariableLocation::Global);
    }
}

void GlobalVariables::SetStringValue(int id, const std::string& value, bool uploadValue) {
    if (GVar* variable = GetVariable(id)) {
        variable->TextValue(value);
        if (uploadValue) variable->Upload(VariableLocation::Global);
    }
}

void GlobalVariables::SetFloatValue(int id, float value, bool uploadValue) {
    if (GVar* variable = GetVariable(id)) {
        variable->FloatValue(value);
        if (uploadValue) variable->Upload(VariableLocation::Global);
    }
}

void GlobalVariables::SetVector3Value(int id, const engine::Vector3& value, bool uploadValue) {
    if (GVar* variable = GetVariable(id)) {
        variable->Vector3Value(value);
        if (uploadValue) variable->Upload(VariableLocation::Global);
    }
}

void GlobalVariables::SetPopupValue(int id, int value, bool uploadValue) {
    // The cap to the label count depends on the variable's type, so a plain integer reached
    // through here keeps any value.
    SetIntegerValue(id, value, uploadValue);
}

}  // namespace QV

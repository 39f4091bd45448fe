/*
 * Finds authored entries by scanning the vectors directly, with no index to keep up to date when
 * they are edited. Results point into those vectors, so growing or shrinking one can invalidate
 * them. Unlike the lookups on component variables, these do not call Download first.
 */
#include "qv/variables/VariablesManager.h"

namespace QV {

GVar* VariablesManager::GetVariable(int id) {
    for (GVar& variable : vars) {
        if (variable.id == id) return &variable;
    }
    return nullptr;
}

GVar* VariablesManager::GetVariable(const std::string& name) {
    for (GVar& variable : vars) {
        if (variable.label == name) return &variable;
    }
    return nullptr;
}

Timer* VariablesManager::GetTimer(int id) {
    for (Timer& timer : timers) {
        if (timer.id == id) return &timer;
    }
    return nullptr;
}

PopUpLabelData* VariablesManager::GetPopUpLabelData(int ID) {
    // Turned away before the scan, so a set stored with ID 0 is not found either.
    if (ID <= 0) return nullptr;
    for (PopUpLabelData& data : popUpLabelData) {
        if (data.id == ID) return &data;
    }
    return nullptr;
}

VarPreset* VariablesManager::GetPreset(int presetID) {
    for (VarPreset& preset : varPresets) {
        if (preset.ID == presetID) return &preset;
    }
    return nullptr;
}

}  // namespace QV

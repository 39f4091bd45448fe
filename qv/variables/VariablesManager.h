#pragma once
// Global variables, presets, pop-up label sets and timers, as authored.

#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "qv/variables/GVar.h"
#include "qv/variables/PopUpLabelData.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VarPreset.h"

namespace QV {

class VariablesManager : public engine::ScriptableObject {
public:
    std::vector<GVar> vars;
    std::vector<VarPreset> varPresets;
    bool updateRuntime = true;
    std::vector<PopUpLabelData> popUpLabelData;
    std::vector<Timer> timers;

    // First match in list order, or null.
    GVar* GetVariable(int id);
    GVar* GetVariable(const std::string& name);
    Timer* GetTimer(int id);
    // Sets are numbered from 1: an ID of 0 or below finds nothing.
    PopUpLabelData* GetPopUpLabelData(int ID);
    VarPreset* GetPreset(int presetID);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(vars);
        QV_FIELD(varPresets);
        QV_FIELD(updateRuntime);
        QV_FIELD(popUpLabelData);
        QV_FIELD(timers);
    }
};

}  // namespace QV

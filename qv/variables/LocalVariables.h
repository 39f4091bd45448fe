#pragma once
// The scene's own variables and presets, on the scene's game-engine object.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "qv/variables/GVar.h"
#include "qv/variables/VarPreset.h"

namespace QV {

class LocalVariables : public engine::Behaviour {
public:
    std::vector<GVar> localVars;
    std::vector<VarPreset> varPresets;

    // Builds each variable's translations and backs its value up.
    void OnInitGameEngine();
    void BackupAllValues();

    // In the given store, or the scene's when none is given.
    static GVar* GetVariable(int id, LocalVariables* localVariables = nullptr);
    static GVar* GetVariable(const std::string& label, LocalVariables* localVariables = nullptr);
    static std::vector<GVar>* GetAllVars();

    // On the scene's store; a missing ID gives the empty value and changes nothing.
    static int GetIntegerValue(int id);
    static bool GetBooleanValue(int id);
    static std::string GetStringValue(int id, int languageNumber = 0);
    static float GetFloatValue(int id);
    static engine::Vector3 GetVector3Value(int id);
    static std::string GetPopupValue(int id, int languageNumber = 0);
    static void SetIntegerValue(int id, int value);
    static void SetBooleanValue(int id, bool value);
    static void SetStringValue(int id, const std::string& value);
    static void SetFloatValue(int id, float value);
    static void SetVector3Value(int id, const engine::Vector3& value);
    static void SetPopupValue(int id, int value);

    void AssignFromPreset(const VarPreset& varPreset);
    void AssignFromPreset(int presetID);
    VarPreset* GetPreset(int presetID);

    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(localVars);
        QV_FIELD(varPresets);
    }
};

}  // namespace QV

#pragma once
// The front door to the run-time global variables. Every operation does nothing, or gives
// none, while there is no RuntimeVariables.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace QV {

class GVar;

class GlobalVariables {
public:
    GlobalVariables() = delete;

    static std::vector<GVar>* GetAllVars();
    // With synchronise, the variable first pulls its linked value.
    static GVar* GetVariable(int id, bool synchronise = false);
    static GVar* GetVariable(const std::string& label, bool synchronise = false);
    static void BackupAll();
    static void UploadAll();
    static void DownloadAll();

    // A missing ID logs "Variable with ID=<id> not found!" and gives the empty value.
    static int GetIntegerValue(int id, bool synchronise = true);
    static bool GetBooleanValue(int id, bool synchronise = true);
    static std::string GetStringValue(int id, bool synchronise = true, int languageNumber = 0);
    static float GetFloatValue(int id, bool synchronise = true);
    static engine::Vector3 GetVector3Value(int id, bool synchronise = true);
    static std::string GetPopupValue(int id, bool synchronise = true, int languageNumber = 0);

    // With uploadValue the new value is pushed to the variable's link; a missing ID does nothing.
    static void SetIntegerValue(int id, int value, bool uploadValue = true);
    static void SetBooleanValue(int id, bool value, bool uploadValue = true);
    static void SetStringValue(int id, const std::string& value, bool uploadValue = true);
    static void SetFloatValue(int id, float value, bool uploadValue = true);
    static void SetVector3Value(int id, const engine::Vector3& value, bool uploadValue = true);
    static void SetPopupValue(int id, int value, bool uploadValue = true);

private:
    static GVar* Found(int id, bool synchronise);
};

}  // namespace QV

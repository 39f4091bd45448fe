#pragma once
// Option profiles in the preference store: "QV_" + the save prefix (blanks as "_") + "_" +
// profile ID, and the active profile under "QV_ActiveProfile".

#include "qv/save/iOptionsFileHandler.h"

namespace QV {

class OptionsFileHandler_Preferences : public iOptionsFileHandler {
public:
    static constexpr const char* kActiveProfileKey = "QV_ActiveProfile";

    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;

    static std::string GetPrefKeyName(int profileID);
};

}  // namespace QV

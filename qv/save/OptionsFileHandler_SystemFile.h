#pragma once
// Option profiles as files in the persistent-data folder: save prefix + "_ProfileData_" + ID
// + extension for each record, and save prefix + "_ActiveProfileData" + extension holding the
// active profile ID in decimal.

#include "qv/save/iOptionsFileHandler.h"

namespace QV {

class OptionsFileHandler_SystemFile : public iOptionsFileHandler {
public:
    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;

    static std::string GetProfileFilePath(int profileID);
    static std::string GetActiveProfileFilePath();
};

}  // namespace QV

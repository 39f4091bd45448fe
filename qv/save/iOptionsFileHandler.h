#pragma once
// Where option profiles live: each profile's options record as text, and the active profile.
// The default is the preference store (OptionsFileHandler_Preferences); files in the
// persistent-data folder are the alternative.

#include <string>

namespace QV {

class iOptionsFileHandler {
public:
    virtual ~iOptionsFileHandler() = default;

    virtual void SaveOptions(int profileID, const std::string& dataString, bool showLog) = 0;
    // "" when nothing is stored.
    virtual std::string LoadOptions(int profileID, bool showLog) = 0;
    virtual void DeleteOptions(int profileID) = 0;
    virtual int GetActiveProfile() = 0;
    virtual void SetActiveProfile(int profileID) = 0;
    virtual bool DoesProfileExist(int profileID) = 0;
};

}  // namespace QV

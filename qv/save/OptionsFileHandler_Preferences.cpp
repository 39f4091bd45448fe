/*
 * Keeps each options record as one text in the preference store, under a key that GetPrefKeyName
 * builds from the profile ID. Saving, loading, deleting and the existence test all go through that
 * key, so they agree on where a profile lives. Every change is followed by Preferences::Save. The
 * active profile's number has one fixed key without the save prefix, so changing the prefix does
 * not change which profile is active.
 */
#include "qv/save/OptionsFileHandler_Preferences.h"

#include "engine/platform/Preferences.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveText.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

// A prefix "My Game" with profile 2 gives "QV_My_Game_2"; without a settings manager, or with an
// empty prefix, the key is "QV_Profile_2".
std::string OptionsFileHandler_Preferences::GetPrefKeyName(int profileID) {
    std::string name = "Profile";
    if (SettingsManager* settings = KickStarter::settingsManager()) {
        const std::string prefix = settings->SavePrefix();
        if (!prefix.empty()) name = SaveText::ReplaceAll(prefix, " ", "_");
    }
    return "QV_" + name + "_" + std::to_string(profileID);
}

void OptionsFileHandler_Preferences::SaveOptions(int profileID, const std::string& dataString,
                                                 bool showLog) {
    const std::string key = GetPrefKeyName(profileID);
    engine::Preferences::SetString(key, dataString);
    engine::Preferences::Save();
    if (showLog) QVDebug::Log("Preferences Key '" + key + "' saved");
}

std::string OptionsFileHandler_Preferences::LoadOptions(int profileID, bool showLog) {
    const std::string key = GetPrefKeyName(profileID);
    std::string text = engine::Preferences::GetString(key);
    if (showLog && !text.empty()) QVDebug::Log("Preferences Key '" + key + "' loaded");
    return text;
}

void OptionsFileHandler_Preferences::DeleteOptions(int profileID) {
    const std::string key = GetPrefKeyName(profileID);
    // A profile that is not stored causes no store write and no log line.
    if (!engine::Preferences::HasKey(key)) return;
    engine::Preferences::DeleteKey(key);
    engine::Preferences::Save();
    QVDebug::Log("Preferences Key '" + key + "' deleted");
}

int OptionsFileHandler_Preferences::GetActiveProfile() {
    return engine::Preferences::GetInt(kActiveProfileKey, 0);
}

void OptionsFileHandler_Preferences::SetActiveProfile(int profileID) {
    engine::Preferences::SetInt(kActiveProfileKey, profileID);
    engine::Preferences::Save();
}

bool OptionsFileHandler_Preferences::DoesProfileExist(int profileID) {
    return engine::Preferences::HasKey(GetPrefKeyName(profileID));
}

}  // namespace QV

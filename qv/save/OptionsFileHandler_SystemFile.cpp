/*
 * Stores each options record in a file of its own in the persistent-data folder, and the active
 * profile's number in one more file. The paths are rebuilt on every call from the current save
 * prefix and the extension of the options format handler, so after a change to either, existing
 * files are looked for under other names. A failed write is logged as a warning and is not
 * reported to the caller.
 */
#include "qv/save/OptionsFileHandler_SystemFile.h"

#include "engine/platform/Storage.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveText.h"
#include "qv/save/iFileFormatHandler.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The fallback stands in only when there is no settings manager; an empty prefix from the settings
// is used as it is.
std::string Prefix() {
    SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->SavePrefix() : std::string(SettingsManager::kFallbackSavePrefix);
}

std::string Extension() {
    return SaveSystem::OptionsFileFormatHandler()->GetSaveExtension();
}

}  // namespace

std::string OptionsFileHandler_SystemFile::GetProfileFilePath(int profileID) {
    return SaveSystem::PersistentDataPath() + "/" + Prefix() + "_ProfileData_" +
           std::to_string(profileID) + Extension();
}

std::string OptionsFileHandler_SystemFile::GetActiveProfileFilePath() {
    return SaveSystem::PersistentDataPath() + "/" + Prefix() + "_ActiveProfileData" + Extension();
}

void OptionsFileHandler_SystemFile::SaveOptions(int profileID, const std::string& dataString,
                                                bool showLog) {
    const std::string path = GetProfileFilePath(profileID);
    std::string error;
    // The reason for a failure comes back in error. The early return keeps the success line below
    // from being logged for a file that was not written.
    if (!engine::Storage::WriteFileAtomic(path, dataString, error)) {
        QVDebug::LogWarning("Could not save data to file '" + path + "'. Exception: " + error);
        return;
    }
    if (showLog) QVDebug::Log("File written: " + path);
}

std::string OptionsFileHandler_SystemFile::LoadOptions(int profileID, bool showLog) {
    const std::string path = GetProfileFilePath(profileID);
    // A read without a result becomes an empty text, so a caller cannot tell it from an empty
    // file.
    std::string text = engine::Storage::ReadFile(path).value_or(std::string());
    if (showLog && !text.empty()) QVDebug::Log("File read: " + path);
    return text;
}

void OptionsFileHandler_SystemFile::DeleteOptions(int profileID) {
    engine::Storage::Delete(GetProfileFilePath(profileID));
}

int OptionsFileHandler_SystemFile::GetActiveProfile() {
    const auto text = engine::Storage::ReadFile(GetActiveProfileFilePath());
    // Without a stored text the active profile is 0.
    return text ? SaveText::ParseIntOrZero(*text) : 0;
}

void OptionsFileHandler_SystemFile::SetActiveProfile(int profileID) {
    const std::string path = GetActiveProfileFilePath();
    std::string error;
    if (!engine::Storage::WriteFileAtomic(path, std::to_string(profileID), error)) {
        QVDebug::LogWarning("Could not save data to file '" + path + "'. Exception: " + error);
    }
}

bool OptionsFileHandler_SystemFile::DoesProfileExist(int profileID) {
    return engine::Storage::Exists(GetProfileFilePath(profileID));
}

}  // namespace QV

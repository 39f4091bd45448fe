/*
 * Keeps save slots in the preference store, with up to three texts per slot: the save data under
 * the slot's key, and the write time and the picture under the same key with a suffix. The key of
 * the save data decides whether a slot exists; the other two only add to its descriptor.
 * GetSaveFile rebuilds that descriptor from the store, and gathering and deleting all slots are
 * built on it. Results go to callbacks, which run before the calling method returns.
 */
#include "qv/save/SaveFileHandler_Preferences.h"

#include "engine/formats/Base64.h"
#include "engine/formats/JpegCodec.h"
#include "engine/platform/Preferences.h"
#include "engine/time/WallClock.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveFileHandler_SystemFile.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveText.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Both suffixes are part of the stored keys, so changing one cuts existing slots off from their
// picture or write time.
constexpr const char* kScreenshotSuffix = "_screenshot";
constexpr const char* kTimestampSuffix = "_timestamp";

}  // namespace

// Saving, loading, deleting and gathering all build their key here. It depends on the current save
// prefix, so slots saved under another prefix are not found.
std::string SaveFileHandler_Preferences::GetKey(int saveID, int profileID) const {
    SettingsManager* settings = KickStarter::settingsManager();
    const std::string prefix =
        settings ? settings->SavePrefix() : SettingsManager::kFallbackSavePrefix;
    return prefix + SaveSystem::GenerateSaveSuffix(saveID, profileID);
}

// There is no file behind a slot here, so the preference key takes the place of the path.
std::string SaveFileHandler_Preferences::GetSaveFilePath(const SaveFile& saveFile) {
    return GetKey(saveFile.saveID, saveFile.profileID);
}

std::string SaveFileHandler_Preferences::GetDefaultSaveLabel(int saveID) {
    return SaveFileHandler_SystemFile().GetDefaultSaveLabel(saveID);
}

void SaveFileHandler_Preferences::DeleteAll(int profileID) {
    // GatherSaveFiles returns a list of copies, so deleting keys does not disturb the loop. Slots
    // with an ID of MaxSaves() or more are not gathered and so are not deleted.
    for (const SaveFile& slot : GatherSaveFiles(profileID)) Delete(slot);
}

void SaveFileHandler_Preferences::Delete(const SaveFile& saveFile,
                                         std::function<void(bool)> callback) {
    const std::string key = GetKey(saveFile.saveID, saveFile.profileID);
    const bool exists = engine::Preferences::HasKey(key);
    if (exists) {
        engine::Preferences::DeleteKey(key);
        // The picture and the write time go with the data; otherwise a later save in this slot
        // would show the old picture until a new one is stored.
        engine::Preferences::DeleteKey(key + kScreenshotSuffix);
        engine::Preferences::DeleteKey(key + kTimestampSuffix);
        QVDebug::Log("Preferences key deleted: " + key);
    }
    // The callback is optional here and receives false when there was no such slot.
    if (callback) callback(exists);
}

void SaveFileHandler_Preferences::Save(const SaveFile& saveFile, const std::string& dataToSave,
                                       std::function<void(bool)> callback,
                                       std::vector<SaveFileMessage>* deferredMessages) {
    const std::string key = GetKey(saveFile.saveID, saveFile.profileID);
    engine::Preferences::SetString(key, dataToSave);
    // The write time is set before Preferences::Save, so that one call stores it together with the
    // data. GetSaveFile reads it back as Unix time in seconds.
    engine::Preferences::SetString(key + kTimestampSuffix,
                                   std::to_string(engine::WallClock::Now()));
    const bool ok = engine::Preferences::Save();
    std::string message =
        ok ? "Preferences key written: " + key
           : "Could not save data to Preferences key '" + key + "': the store cannot be written";
    // With a list given, the message is handed over instead of logged, and its flag is true for a
    // failure, so that the caller can report it later.
    if (deferredMessages) {
        deferredMessages->push_back({!ok, std::move(message)});
    } else if (ok) {
        QVDebug::Log(message);
    } else {
        QVDebug::LogWarning(message);
    }
    // Unlike in Delete, the callback is called without a test, so the caller must pass one. It
    // runs on failure as well, with false.
    callback(ok);
}

void SaveFileHandler_Preferences::Load(
    const SaveFile& saveFile, bool doLog,
    std::function<void(const SaveFile&, const std::string&)> callback) {
    const std::string key = GetKey(saveFile.saveID, saveFile.profileID);
    const std::string text = engine::Preferences::GetString(key);
    if (doLog && !text.empty()) QVDebug::Log("Preferences key read: " + key);
    callback(saveFile, text);
}

std::vector<SaveFile> SaveFileHandler_Preferences::GatherSaveFiles(int profileID) {
    std::vector<SaveFile> slots;
    // ID 0 is the autosave, so it comes first when it exists. Unused IDs are skipped, and a slot's
    // position in the list can therefore differ from its ID.
    for (int id = 0; id < MaxSaves(); ++id) {
        if (auto slot = GetSaveFile(id, profileID)) slots.push_back(std::move(*slot));
    }
    return slots;
}

std::optional<SaveFile> SaveFileHandler_Preferences::GetSaveFile(int saveID, int profileID) {
    const std::string key = GetKey(saveID, profileID);
    if (!engine::Preferences::HasKey(key)) return std::nullopt;
    // A missing or unreadable write time counts as 0, the start of 1970. That lies before 2015, so
    // updated comes out negative and the SaveFile constructor stores 0.
    const std::int64_t written =
        SaveText::ParseInt(engine::Preferences::GetString(key + kTimestampSuffix)).value_or(0);
    const engine::DateTime when = engine::DateTime::FromUnixTime(written);
    std::string label = saveID == 0 ? SaveSystem::AutosaveLabel()
                                    : SaveSystem::SaveLabel() + " " + std::to_string(saveID);
    SaveFileHandler_SystemFile files;
    const SettingsManager* settings = KickStarter::settingsManager();
    // The time is left out only when the settings say so; without a settings manager it is shown.
    if (!settings || settings->saveTimeDisplay != SaveTimeDisplay::None)
        label += files.GetTimeString(when);
    // Seconds from the start of 2015, as the SaveFile constructor expects. A write at Unix time
    // 1500000000 gives 79929600, which is stored as 120070400. The autosave passes 0 and so has no
    // place in the order by time.
    const int updated =
        saveID == 0
            ? 0
            : static_cast<int>(when.TotalSeconds() - engine::DateTime(2015, 1, 1).TotalSeconds());
    SaveFile::Screenshot screenshot;
    const std::string picture = engine::Preferences::GetString(key + kScreenshotSuffix);
    // A picture that cannot be decoded leaves the screenshot null and does not fail the slot, so
    // the save data can still be listed and loaded.
    if (!picture.empty()) {
        if (auto bytes = engine::Base64::Decode(picture)) {
            if (auto decoded = engine::JpegCodec::Decode(*bytes)) {
                auto image = std::make_shared<engine::ScreenImage>();
                image->width = decoded->width;
                image->height = decoded->height;
                image->rgb = std::move(decoded->rgb);
                screenshot = std::move(image);
            }
        }
    }
    // The picture's key is given whenever a picture text is stored, even if decoding failed, so a
    // set screenshotFilename does not promise a screenshot.
    return SaveFile(saveID, profileID, label, key, screenshot,
                    picture.empty() ? "" : key + kScreenshotSuffix, updated);
}

std::vector<SaveFile> SaveFileHandler_Preferences::GatherImportFiles(int, int, const std::string&,
                                                                     const std::string&) {
    // This store offers nothing to import, whatever the arguments.
    return {};
}

void SaveFileHandler_Preferences::SaveScreenshot(const SaveFile& saveFile) {
    if (!saveFile.screenShot) {
        QVDebug::LogWarning("Cannot save screenshot - SaveFile's screenshot variable is null.");
        return;
    }
    const engine::ScreenImage& picture = *saveFile.screenShot;
    // The store holds texts, so the picture is compressed to JPEG and then written as Base64;
    // GetSaveFile undoes the two steps in reverse order.
    auto jpeg =
        engine::JpegCodec::Encode(engine::JpegImage{picture.width, picture.height, picture.rgb});
    const std::string key = GetKey(saveFile.saveID, saveFile.profileID) + kScreenshotSuffix;
    // A failed encoding returns before the store is touched, so an earlier picture for the slot
    // stays in place.
    if (!jpeg) {
        QVDebug::LogWarning("Could not save screenshot to Preferences key '" + key +
                            "': " + jpeg.error());
        return;
    }
    engine::Preferences::SetString(key, engine::Base64::Encode(*jpeg));
    engine::Preferences::Save();
    QVDebug::Log("Preferences key written: " + key);
}

}  // namespace QV

/*
 * Stores each save slot as a text file and finds slots again by building the names they would have
 * and looking for those in a folder listing. GatherSaveFiles lists the folder once and lets
 * GetSaveFile test each ID against that listing; imports take the same path with another game's
 * folder and prefix. A slot found this way carries its full path in fileName, which Load and
 * Delete need, while Save and the screenshot writer can form a path from the IDs. Decoded pictures
 * sit in one cache shared by all handlers and keyed by path, so whatever writes or deletes a
 * picture must also drop its entry.
 */
#include "qv/save/SaveFileHandler_SystemFile.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/formats/JpegCodec.h"
#include "engine/platform/Storage.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace fs = std::filesystem;

namespace {

// ID 0 is the autosave: under ExceptWhenAutosaving, slot 0 gets false and slot 3 gets true. With
// no settings manager no slot has a screenshot.
bool ScreenshotsFor(int saveID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    return settings->saveScreenshots == SaveScreenshots::Always ||
           (settings->saveScreenshots == SaveScreenshots::ExceptWhenAutosaving && saveID != 0);
}

std::string Prefix() {
    SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->SavePrefix() : std::string(SettingsManager::kFallbackSavePrefix);
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// Whole seconds from 1 January 2015 to the wall-clock reading of a file's last write.
int SecondsSince2015(std::int64_t unixSeconds) {
    // A file last written at 00:01:00 on 1 January 2015 gives 60; earlier times come out negative.
    const std::int64_t seconds = engine::DateTime::FromUnixTime(unixSeconds).TotalSeconds() -
                                 engine::DateTime(2015, 1, 1).TotalSeconds();
    // Clamping comes before the narrowing, so a time more than about 68 years after 2015 sticks at
    // the largest int instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

// Decoded screenshots by file name, kept while the file's write time stays the same.
struct CachedScreenshot {
    // The write time read just before the picture was decoded; a different time on disk makes the
    // entry stale.
    std::int64_t writeTime = 0;
    // Null when the file could not be read or decoded, so a failed attempt is remembered too.
    SaveFile::Screenshot image;
};

// Built on first use and shared by every handler instance. It has no lock, so the screenshot
// methods must stay on one thread; Save does not touch it and can run on a worker.
std::map<std::string, CachedScreenshot>& ScreenshotCache() {
    static std::map<std::string, CachedScreenshot> cache;
    return cache;
}

}  // namespace

bool SaveFileHandler_SystemFile::IsSingleComponent(const std::string& name) {
    // The explicit length of 3 makes the zero character part of the set; without it the view would
    // end after the backslash. "GameB" and "a..b" pass, while "..", "x/y" and an empty name fail.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// With a data folder of "/data/Studio/GameA", the name "GameB" gives "/data/Studio/GameB". An
// empty result means the name was refused, and callers must check for it before joining a file
// name to it.
std::string SaveFileHandler_SystemFile::GetSaveDirectory(const std::string& separateProductName) {
    const std::string folder = SaveSystem::PersistentDataPath();
    if (separateProductName.empty()) return folder;
    // Only the folder's own name is swapped, and only for a plain name: a name from an
    // action list must not lead anywhere else.
    if (!IsSingleComponent(separateProductName)) return {};
    const fs::path path(folder);
    return (path.parent_path() / separateProductName).string();
}

// A save and its screenshot share prefix and suffix and differ only in extension, which is what
// pairs them: "Game_3.jpg" belongs to the save whose name starts with "Game_3".
std::string SaveFileHandler_SystemFile::GetSaveFilename(int saveID, int profileID,
                                                        const std::string& extensionOverride) {
    const std::string extension =
        extensionOverride.empty() ? SaveSystem::GetSaveExtension() : extensionOverride;
    return Prefix() + SaveSystem::GenerateSaveSuffix(saveID, profileID) + extension;
}

// Works from the two IDs and ignores the slot's fileName, so it also serves a slot that has no
// file yet.
std::string SaveFileHandler_SystemFile::GetSaveFilePath(const SaveFile& saveFile) {
    return Join(GetSaveDirectory(), GetSaveFilename(saveFile.saveID, saveFile.profileID));
}

// The text starts with a space and is bracketed so that callers can append it straight to a label;
// None gives an empty string, which leaves the label as it is.
std::string SaveFileHandler_SystemFile::GetTimeString(const engine::DateTime& dateTime) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the display falls back to DateOnly, so the CustomFormat case is reached
    // only when settings exist.
    const SaveTimeDisplay display =
        settings ? settings->saveTimeDisplay : SaveTimeDisplay::DateOnly;
    switch (display) {
        case SaveTimeDisplay::None:
            return {};
        case SaveTimeDisplay::CustomFormat:
            return " (" + dateTime.ToString(settings ? settings->customSaveFormat : "d") + ")";
        case SaveTimeDisplay::TimeAndDate:
            return " (" + dateTime.ToShortDateString() + " " + dateTime.ToShortTimeString() + ")";
        case SaveTimeDisplay::DateOnly:
        default:
            return " (" + dateTime.ToShortDateString() + ")";
    }
}

// Slot 3 with the label "Save" becomes "Save 3" plus the current time text, while slot 0 gets the
// autosave label without a number. GetSaveFile builds similar labels from the file's write time
// instead.
std::string SaveFileHandler_SystemFile::GetDefaultSaveLabel(int saveID) {
    const std::string label = saveID == 0 ? SaveSystem::AutosaveLabel()
                                          : SaveSystem::SaveLabel() + " " + std::to_string(saveID);
    return label + GetTimeString(engine::DateTime::Now());
}

// The full list is gathered before the first deletion, so removing files cannot disturb the
// search. Only slots that GatherSaveFiles reports are deleted.
void SaveFileHandler_SystemFile::DeleteAll(int profileID) {
    for (const SaveFile& slot : GatherSaveFiles(profileID)) Delete(slot);
}

void SaveFileHandler_SystemFile::Delete(const SaveFile& saveFile,
                                        std::function<void(bool)> callback) {
    // An empty fileName counts as no file, so the slot should come from GetSaveFile or
    // GatherSaveFiles. The callback is given this value, taken before the deletion.
    const bool exists = !saveFile.fileName.empty() && engine::Storage::Exists(saveFile.fileName);
    if (exists) {
        engine::Storage::Delete(saveFile.fileName);
        if (ScreenshotsFor(saveFile.saveID)) {
            // Formed from the IDs just as SaveScreenshot forms it, so it names the same file and
            // the same cache entry.
            DeleteScreenshot(Join(GetSaveDirectory(),
                                  GetSaveFilename(saveFile.saveID, saveFile.profileID, ".jpg")));
        }
        QVDebug::Log("File deleted: " + saveFile.fileName);
    }
    if (callback) callback(exists);
}

// Calls the callback before returning and without testing it, so the caller must pass a callable
// one.
void SaveFileHandler_SystemFile::Save(const SaveFile& saveFile, const std::string& dataToSave,
                                      std::function<void(bool)> callback,
                                      std::vector<SaveFileMessage>* deferredMessages) {
    // Forming the path reads the settings, so a caller on another thread should fill in fileName
    // beforehand.
    const std::string fullName =
        saveFile.fileName.empty() ? GetSaveFilePath(saveFile) : saveFile.fileName;
    // With a message list the texts are collected for the caller to log later, which lets a worker
    // thread save without logging. Without one they are logged at once.
    auto report = [deferredMessages](bool isWarning, std::string text) {
        if (deferredMessages) {
            deferredMessages->push_back({isWarning, std::move(text)});
        } else if (isWarning) {
            QVDebug::LogWarning(text);
        } else {
            QVDebug::Log(text);
        }
    };
    // The new text goes to a temporary file that then replaces the old one, so a failed or
    // interrupted write leaves the previous save in place.
    std::string error;
    if (!engine::Storage::WriteFileAtomic(fullName, dataToSave, error)) {
        report(true, "Could not save data to file '" + fullName + "'. Exception: " + error);
        callback(false);
        return;
    }
    report(false, "File written: " + fullName);
    callback(true);
}

// The callback runs in every case: an empty fileName, an unreadable file and an empty file all
// arrive as empty text.
void SaveFileHandler_SystemFile::Load(
    const SaveFile& saveFile, bool doLog,
    std::function<void(const SaveFile&, const std::string&)> callback) {
    std::string text;
    if (!saveFile.fileName.empty()) {
        text = engine::Storage::ReadFile(saveFile.fileName).value_or(std::string());
        if (doLog && !text.empty()) QVDebug::Log("File read: " + saveFile.fileName);
    }
    callback(saveFile, text);
}

std::string SaveFileHandler_SystemFile::LoadFile(const std::string& fullFilename, bool doLog) {
    std::string text = engine::Storage::ReadFile(fullFilename).value_or(std::string());
    if (doLog && !text.empty()) QVDebug::Log("File Read: " + fullFilename);
    return text;
}

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherSaveFiles(int profileID) {
    // No import, no bool to check (-1), and this game's own folder and prefix.
    return GatherSaveFiles(profileID, false, -1, "", "");
}

// Returns the slots in rising ID order, leaving out IDs without a file.
std::vector<SaveFile> SaveFileHandler_SystemFile::GatherSaveFiles(
    int profileID, bool isImport, int boolID, const std::string& separateProductName,
    const std::string& separateFilePrefix) {
    std::vector<SaveFile> slots;
    const std::string folder = GetSaveDirectory(separateProductName);
    if (folder.empty()) return slots;
    // Listed once for all IDs; GetSaveFile would otherwise list the folder again for each one.
    const std::vector<std::string> listing =
        engine::Storage::ListFiles(folder, SaveSystem::GetSaveExtension());
    // Starts at 0 to include the autosave: with a maximum of 5, IDs 0 to 4 are tried.
    for (int id = 0; id < MaxSaves(); ++id) {
        if (auto slot = GetSaveFile(id, profileID, isImport, boolID, separateProductName,
                                    separateFilePrefix, &listing)) {
            slots.push_back(std::move(*slot));
        }
    }
    return slots;
}

std::optional<SaveFile> SaveFileHandler_SystemFile::GetSaveFile(int saveID, int profileID) {
    return GetSaveFile(saveID, profileID, false, -1, "", "", nullptr);
}

// Gives nothing when the folder or import prefix is refused, the expected file is not listed, or
// the import check turns it down. The cheap tests come first, since the import check has to read
// the whole file.
std::optional<SaveFile> SaveFileHandler_SystemFile::GetSaveFile(
    int saveID, int profileID, bool isImport, int boolID, const std::string& separateProductName,
    const std::string& separateFilePrefix, const std::vector<std::string>* listing) {
    const std::string folder = GetSaveDirectory(separateProductName);
    if (folder.empty()) return std::nullopt;
    // The prefix becomes the start of a file name, so a separator in it would lead into another
    // folder.
    if (isImport && !IsSingleComponent(separateFilePrefix)) return std::nullopt;
    const std::string prefix = isImport ? separateFilePrefix : Prefix();
    const std::string suffix = SaveSystem::GenerateSaveSuffix(saveID, profileID);
    const std::string fileName = prefix + suffix + SaveSystem::GetSaveExtension();
    const std::string fullName = Join(folder, fileName);

    std::vector<std::string> ownListing;
    if (!listing) {
        ownListing = engine::Storage::ListFiles(folder, fileName);
        listing = &ownListing;
    }
    // The listing may hold many saves, so the name must match exactly; a file for slot 12 does not
    // count as slot 1.
    if (std::find(listing->begin(), listing->end(), fileName) == listing->end())
        return std::nullopt;

    // A negative boolID skips the check, and the file is then accepted by name alone.
    if (isImport && boolID >= 0) {
        SaveSystem* saveSystem = KickStarter::saveSystem();
        if (!saveSystem || !saveSystem->DoImportCheck(LoadFile(fullName, false), boolID))
            return std::nullopt;
    }

    std::string label;
    if (saveID == 0) {
        label = SaveSystem::AutosaveLabel();
    } else {
        label = (isImport ? SaveSystem::ImportLabel() : SaveSystem::SaveLabel()) + " " +
                std::to_string(saveID);
    }
    // An unavailable write time becomes 0, which is shown as the start of 1970.
    const std::int64_t writeTime = engine::Storage::LastWriteTime(fullName).value_or(0);
    // The autosave carries 0 whatever its write time; a numbered slot written one day into 2015
    // carries 86400.
    const int updated = saveID == 0 ? 0 : SecondsSince2015(writeTime);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->saveTimeDisplay != SaveTimeDisplay::None) {
        label += GetTimeString(engine::DateTime::FromUnixTime(writeTime));
    }

    std::string screenshotName;
    SaveFile::Screenshot screenshot;
    if (ScreenshotsFor(saveID)) {
        // Uses the folder and prefix found above, so an imported slot shows the other game's
        // picture.
        screenshotName = Join(folder, prefix + suffix + ".jpg");
        screenshot = LoadScreenshot(screenshotName);
    }
    return SaveFile(saveID, profileID, label, fullName, screenshot, screenshotName, updated);
}

std::vector<SaveFile> SaveFileHandler_SystemFile::GatherImportFiles(
    int profileID, int boolID, const std::string& separateProductName,
    const std::string& separateFilePrefix) {
    // Both names are required, because an empty product name would make GetSaveDirectory return
    // this game's own folder.
    if (separateProductName.empty() || separateFilePrefix.empty()) return {};
    return GatherSaveFiles(profileID, true, boolID, separateProductName, separateFilePrefix);
}

void SaveFileHandler_SystemFile::SaveScreenshot(const SaveFile& saveFile) {
    if (!saveFile.screenShot) {
        QVDebug::LogWarning("Cannot save screenshot - SaveFile's screenshot variable is null.");
        return;
    }
    const engine::ScreenImage& picture = *saveFile.screenShot;
    engine::JpegImage image{picture.width, picture.height, picture.rgb};
    auto jpeg = engine::JpegCodec::Encode(image, engine::JpegCodec::kSaveQuality);
    const std::string path =
        Join(GetSaveDirectory(), GetSaveFilename(saveFile.saveID, saveFile.profileID, ".jpg"));
    if (!jpeg) {
        QVDebug::LogWarning("Cannot save screenshot " + path + ": " + jpeg.error());
        return;
    }
    const std::string bytes(jpeg->begin(), jpeg->end());
    // Erased as well as rewritten: two writes close together can have the same write time, and
    // LoadScreenshot would then go on returning the old picture.
    ScreenshotCache().erase(path);
    if (!engine::Storage::WriteFileAtomic(path, bytes)) return;
    QVDebug::Log("Saved screenshot: " + path);
}

// Returns null when there is no save system, no file or no decodable picture. A file that has gone
// also loses its cache entry.
SaveFile::Screenshot SaveFileHandler_SystemFile::LoadScreenshot(const std::string& fileName) {
    if (!KickStarter::saveSystem()) return nullptr;
    const auto writeTime = engine::Storage::LastWriteTime(fileName);
    auto& cache = ScreenshotCache();
    if (!writeTime) {
        cache.erase(fileName);
        return nullptr;
    }
    auto cached = cache.find(fileName);
    if (cached != cache.end() && cached->second.writeTime == *writeTime)
        return cached->second.image;
    SaveFile::Screenshot image;
    if (auto bytes = engine::Storage::ReadFile(fileName)) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
        if (auto decoded =
                engine::JpegCodec::Decode(std::span<const std::uint8_t>(data, bytes->size()))) {
            auto picture = std::make_shared<engine::ScreenImage>();
            picture->width = decoded->width;
            picture->height = decoded->height;
            picture->rgb = std::move(decoded->rgb);
            image = std::move(picture);
        }
    }
    // A null image is stored as well, so a damaged file is not decoded again until its write time
    // changes.
    cache[fileName] = CachedScreenshot{*writeTime, image};
    return image;
}

void SaveFileHandler_SystemFile::DeleteScreenshot(const std::string& fileName) {
    // Dropped even when the file is already gone, so that no entry outlives its picture.
    ScreenshotCache().erase(fileName);
    if (engine::Storage::Exists(fileName)) engine::Storage::Delete(fileName);
}

}  // namespace QV

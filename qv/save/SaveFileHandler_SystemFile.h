#pragma once
// Save files as text files in the persistent-data folder: prefix + "_" + ID (+ "_" + profile)
// + extension, with a ".jpg" screenshot beside each when the settings ask for one. Only IDs
// below MaxSaves are listed. Screenshots are decoded once per file and write time.

#include <string>
#include <vector>

#include "qv/save/iSaveFileHandler.h"

namespace QV {

class SaveFileHandler_SystemFile : public iSaveFileHandler {
public:
    std::string GetDefaultSaveLabel(int saveID) override;
    void DeleteAll(int profileID) override;
    void Delete(const SaveFile& saveFile, std::function<void(bool)> callback = {}) override;
    bool SupportsSaveThreading() override { return true; }
    void Save(const SaveFile& saveFile, const std::string& dataToSave,
              std::function<void(bool)> callback,
              std::vector<SaveFileMessage>* deferredMessages = nullptr) override;
    void Load(const SaveFile& saveFile, bool doLog,
              std::function<void(const SaveFile&, const std::string&)> callback) override;
    std::vector<SaveFile> GatherSaveFiles(int profileID) override;
    std::optional<SaveFile> GetSaveFile(int saveID, int profileID) override;
    std::vector<SaveFile> GatherImportFiles(int profileID, int boolID,
                                            const std::string& separateProductName,
                                            const std::string& separateFilePrefix) override;
    void SaveScreenshot(const SaveFile& saveFile) override;
    std::string GetSaveFilePath(const SaveFile& saveFile) override;

    // The whole text of a file ("" when there is none).
    std::string LoadFile(const std::string& fullFilename, bool doLog = true);
    // A profile ID of -1 means the active profile; no override: the format's extension.
    std::string GetSaveFilename(int saveID, int profileID = -1,
                                const std::string& extensionOverride = "");
    // The persistent-data folder, or for an import that folder with its last component
    // replaced by the other game's folder name (empty when that name is not one component).
    std::string GetSaveDirectory(const std::string& separateProductName = "");
    std::string GetTimeString(const engine::DateTime& dateTime);
    SaveFile::Screenshot LoadScreenshot(const std::string& fileName);
    void DeleteScreenshot(const std::string& fileName);

    std::vector<SaveFile> GatherSaveFiles(int profileID, bool isImport, int boolID,
                                          const std::string& separateProductName,
                                          const std::string& separateFilePrefix);
    // With a listing of the folder's save files, no further listing is made.
    std::optional<SaveFile> GetSaveFile(int saveID, int profileID, bool isImport, int boolID,
                                        const std::string& separateProductName,
                                        const std::string& separateFilePrefix,
                                        const std::vector<std::string>* listing);

    // A folder or prefix name of another game: one path component, nothing that leaves it.
    static bool IsSingleComponent(const std::string& name);
};

}  // namespace QV

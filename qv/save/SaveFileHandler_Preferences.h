#pragma once
// Save files kept in the preference store instead of files: each slot's text under a key made
// from its file name, its screenshot (JPEG in Base64) and write time under the same key with
// "_screenshot" and "_timestamp". The store is not for other threads, so saves stay on the
// main thread.

#include "qv/save/iSaveFileHandler.h"

namespace QV {

class SaveFileHandler_Preferences : public iSaveFileHandler {
public:
    std::string GetDefaultSaveLabel(int saveID) override;
    void DeleteAll(int profileID) override;
    void Delete(const SaveFile& saveFile, std::function<void(bool)> callback = {}) override;
    bool SupportsSaveThreading() override { return false; }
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
    // The slot's key; its file name as far as this handler has one.
    std::string GetSaveFilePath(const SaveFile& saveFile) override;

    std::string GetKey(int saveID, int profileID) const;
};

}  // namespace QV

#pragma once
// Where save files live: writing, reading, listing and deleting the slots of a profile and
// their screenshots. The default keeps them as files in the persistent-data folder
// (SaveFileHandler_SystemFile); the preference store is an alternative.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qv/save/SaveFile.h"

namespace QV {

// A message a write could not log where it ran (the save thread); the main thread logs it.
struct SaveFileMessage {
    bool isWarning = false;
    std::string text;
};

class iSaveFileHandler {
public:
    virtual ~iSaveFileHandler() = default;

    virtual std::string GetDefaultSaveLabel(int saveID) = 0;
    virtual void DeleteAll(int profileID) = 0;
    virtual void Delete(const SaveFile& saveFile, std::function<void(bool)> callback = {}) = 0;
    virtual bool SupportsSaveThreading() = 0;
    // Calls callback(success) exactly once. With `deferredMessages` nothing is logged: the
    // messages are added there instead, and the call touches only the file and the callback,
    // so it may run on the save thread.
    virtual void Save(const SaveFile& saveFile, const std::string& dataToSave,
                      std::function<void(bool)> callback,
                      std::vector<SaveFileMessage>* deferredMessages = nullptr) = 0;
    // Calls callback(saveFile, text) exactly once; the text is empty when there is no file.
    virtual void Load(const SaveFile& saveFile, bool doLog,
                      std::function<void(const SaveFile&, const std::string&)> callback) = 0;
    virtual std::vector<SaveFile> GatherSaveFiles(int profileID) = 0;
    // The slot, when it exists.
    virtual std::optional<SaveFile> GetSaveFile(int saveID, int profileID) = 0;
    virtual std::vector<SaveFile> GatherImportFiles(int profileID, int boolID,
                                                    const std::string& separateProductName,
                                                    const std::string& separateFilePrefix) = 0;
    virtual void SaveScreenshot(const SaveFile& saveFile) = 0;
    // Slots are listed from ID 0 up to, not including, this.
    virtual int MaxSaves() const { return 50; }
    // Where Save will put this slot. Asked on the main thread before a threaded write, so
    // that the write itself reads no settings.
    virtual std::string GetSaveFilePath(const SaveFile& saveFile) = 0;
};

}  // namespace QV

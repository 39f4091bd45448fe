#pragma once
// Carries one save from the gathered records to the written file: completes the main record
// from the persistent components, builds the file text and hands it to the save-file
// handler, on a worker thread when the settings ask for threaded saving.
//
// The worker gets copies of the records made on the main thread, and the handlers and
// settings it needs, so it reads no component state; it logs nothing and raises nothing. It
// hands back through saveThreadComplete (release), which the main thread polls each frame
// (acquire) before it logs the handler's messages and raises the outcome.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/iSaveFileHandler.h"
#include "qv/save/records/SaveData.h"

namespace QV {

class iFileFormatHandler;

class SaveOperation : public engine::Behaviour {
public:
    ~SaveOperation() override;

    // Set by the worker when its part is done; read and cleared on the main thread.
    std::atomic<bool> saveThreadComplete{false};
    // The save system's record.
    SaveData* saveData = nullptr;
    SaveFile requestedSave;
    // The finished file text.
    std::string allData;

    void BeginOperation(SaveData& saveData, const SaveFile& saveFile);
    // Builds the text from the main thread's records and writes it, all on the main thread.
    void SendSaveToFile();
    // The handler's report, on the main thread.
    void OnFinishSaveRequest(bool wasSuccesful);
    bool Matches(const SaveFile& saveFile) const {
        return saveFile.saveID == requestedSave.saveID &&
               saveFile.profileID == requestedSave.profileID;
    }
    static std::string MergeData(const std::string& mainData, const std::string& levelData);

    void Update() override;
    // Blocks until the worker, if one runs, is done; Update still hands its outcome over, so
    // a host that is about to stop can finish a save with one more frame.
    void FinishWorker() {
        if (worker_.joinable()) worker_.join();
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // Everything the worker touches, made on the main thread before it starts.
    struct Job {
        SaveData saveData;
        std::vector<SingleLevelData> levels;
        SaveFile target;
        bool compress = false;
        std::shared_ptr<iFileFormatHandler> format;
        std::shared_ptr<iSaveFileHandler> files;
    };

    void CompleteMainData(SaveData& data);
    static std::string BuildText(const SaveData& data, const std::vector<SingleLevelData>& levels,
                                 iFileFormatHandler& format, bool compress);
    void RunWorker(Job job);

    std::thread worker_;
    // Written by the worker before it sets saveThreadComplete.
    bool workerWroteFile_ = false;
    bool workerOutcome_ = false;
    std::vector<SaveFileMessage> workerMessages_;
};

}  // namespace QV

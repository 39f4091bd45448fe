/*
 * Takes one save by either of two routes to the same end, OnFinishSaveRequest. Without threading,
 * BeginOperation completes the main record and SendSaveToFile builds and writes the text in the
 * same call. With threading, RunWorker builds the text from a Job, and Update picks up the result
 * on a later frame. Between the thread's start and the flag it sets, allData and the worker fields
 * belong to the worker, and the main thread must leave them alone.
 */
#include "qv/save/SaveOperation.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/characters/Player.h"
#include "qv/control/ActiveInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveText.h"
#include "qv/save/Serializer.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

SaveOperation::~SaveOperation() {
    // Destroying a std::thread that is still joinable ends the program, and the worker writes to
    // this object's members, so it has to finish before they go.
    if (worker_.joinable()) worker_.join();
}

// Joins the parts with "||" after escaping any such pair inside them: "a||b" and "c" become
// "a*DOUBLEPIPE*b||c".
std::string SaveOperation::MergeData(const std::string& mainData, const std::string& levelData) {
    std::string text;
    // The 2 is for the separator. Escaped text is longer than this estimate, and the string then
    // simply grows.
    text.reserve(mainData.size() + levelData.size() + 2);
    for (const std::string* part : {&mainData, &levelData}) {
        if (part == &levelData) text += "||";
        if (part->find("||") == std::string::npos) {
            text += *part;
        } else {
            text += SaveText::ReplaceAll(*part, "||", "*DOUBLEPIPE*");
        }
    }
    return text;
}

// Each component is optional; when one is missing, the values it would have written stay as they
// were in the record.
void SaveOperation::CompleteMainData(SaveData& data) {
    MainData& main = data.mainData;
    SettingsManager* settings = KickStarter::settingsManager();
    if (StateHandler* handler = KickStarter::stateHandler()) handler->SaveMainData(main);
    if (settings) {
        main.movementMethod = static_cast<int>(settings->movementMethod);
        main.activeInputsData = ActiveInput::CreateSaveData(settings->activeInputs);
    }
    if (VariablesManager* variables = KickStarter::variablesManager()) {
        main.timersData = Timer::CreateSaveData(variables->timers);
    }
    if (Player* player = KickStarter::player()) {
        main.currentPlayerID = player->ID();
    } else if (settings) {
        // With no player in the scene the record gets the settings' ID for an empty player rather
        // than an earlier player's.
        main.currentPlayerID = settings->GetEmptyPlayerID();
    }
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory())
        inventory->SaveMainData(main);
    if (RuntimeVariables* variables = KickStarter::runtimeVariables())
        variables->SaveMainData(main);
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->SaveMainData(main);
    if (RuntimeLanguages* languages = KickStarter::runtimeLanguages())
        languages->SaveMainData(main);
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->SaveMainData(main);
}

// Works only from its arguments, so both the main thread and the worker can call it.
std::string SaveOperation::BuildText(const SaveData& data,
                                     const std::vector<SingleLevelData>& levels,
                                     iFileFormatHandler& format, bool compress) {
    const std::string mainPart = Serializer::SerializeObject(data, true, &format);
    const std::string levelPart = format.SerializeAllRoomData(levels);
    std::string text = MergeData(mainPart, levelPart);
    // Compression comes last and covers the separator too, so a reader must decompress before
    // splitting.
    if (compress) text = SaveSystem::CompressString(text);
    return text;
}

void SaveOperation::BeginOperation(SaveData& data, const SaveFile& saveFile) {
    // Only the address is kept, and SendSaveToFile reads through it, so the record must stay alive
    // until then.
    saveData = &data;
    requestedSave = saveFile;
    SettingsManager* settings = KickStarter::settingsManager();
    // A missing settings manager also means saving on the main thread.
    if (!settings || !settings->saveWithThreading) {
        CompleteMainData(data);
        SendSaveToFile();
        return;
    }

    // Called before the copies are made, so what listeners change in the records can still be part
    // of this save.
    EventManager::Call_OnPrepareSaveThread(&requestedSave);
    // The play positions are taken before the main record is written, so that this save
    // stores them rather than the previous save's.
    if (StateHandler* handler = KickStarter::stateHandler()) {
        if (Music* music = handler->GetMusicEngine())
            music->timeSamplesBackup = music->GetTimeSamplesToSave();
        if (Ambience* ambience = handler->GetAmbienceEngine()) {
            ambience->timeSamplesBackup = ambience->GetTimeSamplesToSave();
        }
    }
    CompleteMainData(data);

    // The game goes on changing its records while the worker writes: it gets copies, and
    // the place the file goes to is settled here.
    Job job;
    job.saveData = data;
    if (LevelStorage* storage = KickStarter::levelStorage()) job.levels = storage->allLevelData;
    job.compress = settings->saveCompression;
    // The job shares ownership of both handlers, so they live at least as long as the worker needs
    // them.
    job.format = SaveSystem::FileFormatHandler();
    job.files = SaveSystem::SaveFileHandler();
    // Stored in requestedSave as well as the job, so the completion step sees the same path that
    // the worker writes to.
    if (requestedSave.fileName.empty())
        requestedSave.fileName = job.files->GetSaveFilePath(requestedSave);
    job.target = requestedSave;
    // Assigning to a std::thread that is still joinable ends the program, so a second threaded
    // save must not begin on this object before the first has been joined.
    worker_ = std::thread([this, job = std::move(job)]() mutable { RunWorker(std::move(job)); });
}

void SaveOperation::RunWorker(Job job) {
    // An exception that leaves a thread's function ends the program, so it is turned into a failed
    // outcome and a message.
    try {
        allData = BuildText(job.saveData, job.levels, *job.format, job.compress);
        // For a handler that must stay on the main thread the worker stops at the text;
        // workerWroteFile_ stays false, and Update does the writing.
        if (job.files->SupportsSaveThreading()) {
            workerWroteFile_ = true;
            job.files->Save(
                job.target, allData, [this](bool ok) { workerOutcome_ = ok; }, &workerMessages_);
        }
    } catch (const std::exception& e) {
        // Set although the write may not have happened, so that Update reports the failure instead
        // of trying to save allData.
        workerWroteFile_ = true;
        workerOutcome_ = false;
        workerMessages_.push_back({true, "Could not save data to file '" + job.target.fileName +
                                             "'. Exception: " + e.what()});
    }
    // Must remain the last step: once the main thread sees true, it also sees the text, outcome
    // and messages written before it.
    saveThreadComplete.store(true, std::memory_order_release);
}

void SaveOperation::SendSaveToFile() {
    SettingsManager* settings = KickStarter::settingsManager();
    std::vector<SingleLevelData> none;
    LevelStorage* storage = KickStarter::levelStorage();
    // Without level storage an empty list is serialized, so the text still has both parts.
    allData = BuildText(*saveData, storage ? storage->allLevelData : none,
                        *SaveSystem::FileFormatHandler(), settings && settings->saveCompression);
    // The callback captures this object, so it must stay alive until the handler has reported.
    SaveSystem::SaveFileHandler()->Save(requestedSave, allData,
                                        [this](bool ok) { OnFinishSaveRequest(ok); });
}

void SaveOperation::OnFinishSaveRequest(bool wasSuccesful) {
    SaveSystem* saveSystem = GetComponent<SaveSystem>();
    // Only a failure is announced here, before the operation is handed over.
    if (!wasSuccesful)
        EventManager::Call_OnSave(FileAccessState::Fail, requestedSave.saveID, nullptr);
    if (saveSystem) {
        // The save system gets this operation along with the result; without one, the operation
        // removes itself through the host.
        saveSystem->OnCompleteSaveOperation(requestedSave, wasSuccesful, this);
    } else if (engine::Host* host = engine::Host::Current()) {
        host->Destroy(this);
    }
}

void SaveOperation::Update() {
    if (!saveThreadComplete.load(std::memory_order_acquire)) return;
    // Cleared so that one finished worker is handled once and not again on the next frame.
    saveThreadComplete.store(false, std::memory_order_relaxed);
    // The flag is the worker's last act, so this wait is short, and after it nothing else touches
    // the worker fields.
    if (worker_.joinable()) worker_.join();
    if (!workerWroteFile_) {
        SaveSystem::SaveFileHandler()->Save(requestedSave, allData,
                                            [this](bool ok) { OnFinishSaveRequest(ok); });
        return;
    }
    for (const SaveFileMessage& message : workerMessages_) {
        if (message.isWarning) {
            QVDebug::LogWarning(message.text);
        } else {
            QVDebug::Log(message.text);
        }
    }
    workerMessages_.clear();
    // Comes last because it can lead to this object being destroyed; no member may be used after
    // it.
    OnFinishSaveRequest(workerOutcome_);
}

}  // namespace QV

/*
 * Saves, loads, lists, renames and deletes game slots, and keeps the player records stored with
 * them. Saving is a routine that waits out a running load or an overlapping write, gathers live
 * state into saveData and hands it to a SaveOperation; OnCompleteSaveOperation then refreshes the
 * list and labels. Loading decodes the text first, swaps it into saveData and sets loadingGame,
 * which decides how InitAfterLoadCo restores the scene. Gathering replaces foundSaveFiles and
 * adding a player record can move the others, so pointers into either are short-lived.
 */
#include "qv/save/SaveSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/formats/Base64.h"
#include "engine/formats/GzipCodec.h"
#include "engine/platform/Storage.h"
#include "engine/render/Screen.h"
#include "engine/routines/Waits.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/moveables/Moveable.h"
#include "qv/save/FileFormatHandler_Binary.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveFileHandler_SystemFile.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveText.h"
#include "qv/save/Serializer.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/SoundType.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"

namespace QV {

namespace {

// Handlers set from outside, shared by the whole program. A null member means that the getter
// falls back to a default.
struct Installed {
    std::shared_ptr<iSaveFileHandler> saveFileHandler;
    std::shared_ptr<iFileFormatHandler> fileFormatHandler;
    std::shared_ptr<iFileFormatHandler> optionsFileFormatHandler;
};

// A function-local static is built on first use, so handlers can be installed or read during
// start-up whatever order other statics are constructed in.
Installed& Handlers() {
    static Installed installed;
    return installed;
}

// Holds the callback of the variable extraction under way. There is one place for it, so a second
// request made before the first is answered replaces the first callback.
std::function<void(std::optional<std::vector<GVar>>)>& PendingExtraction() {
    static std::function<void(std::optional<std::vector<GVar>>)> callback;
    return callback;
}

SettingsManager* Settings() {
    return KickStarter::settingsManager();
}

// Save ID 0 is the autosave, so ExceptWhenAutosaving gives pictures to the other IDs. Without
// settings no picture is taken.
bool ScreenshotsFor(int saveID) {
    const SettingsManager* settings = Settings();
    return settings &&
           (settings->saveScreenshots == SaveScreenshots::Always ||
            (settings->saveScreenshots == SaveScreenshots::ExceptWhenAutosaving && saveID != 0));
}

// Finds a slot by list position or by save ID, depending on useSaveID; the other number is
// ignored. The result points into the given vector and is null for a bad position or an unknown
// ID, so it must be used before the list is rebuilt.
const SaveFile* ByIndexOrID(const std::vector<SaveFile>& slots, int elementSlot, int saveID,
                            bool useSaveID) {
    if (!useSaveID) {
        return elementSlot >= 0 && elementSlot < static_cast<int>(slots.size())
                   ? &slots[elementSlot]
                   : nullptr;
    }
    for (const SaveFile& slot : slots) {
        if (slot.saveID == saveID) return &slot;
    }
    return nullptr;
}

// The standard sRGB decoding curve for a channel in 0..1, with a straight part near black. A byte
// of 128 is about 0.502, which becomes about 0.216, or 55 as a byte.
float GammaToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

SaveSystem::SaveSystem() = default;
SaveSystem::~SaveSystem() = default;

// ---- Handlers ----

std::shared_ptr<iSaveFileHandler> SaveSystem::SaveFileHandler() {
    // Created once and reused, so callers share one default handler until another is installed.
    // Installing null through the setter brings this one back.
    static const auto fallback = std::make_shared<SaveFileHandler_SystemFile>();
    return Handlers().saveFileHandler ? Handlers().saveFileHandler : fallback;
}

void SaveSystem::SaveFileHandler(std::shared_ptr<iSaveFileHandler> handler) {
    Handlers().saveFileHandler = std::move(handler);
}

std::shared_ptr<iFileFormatHandler> SaveSystem::FileFormatHandler() {
    static const auto fallback = std::make_shared<FileFormatHandler_Binary>();
    return Handlers().fileFormatHandler ? Handlers().fileFormatHandler : fallback;
}

void SaveSystem::FileFormatHandler(std::shared_ptr<iFileFormatHandler> handler) {
    Handlers().fileFormatHandler = std::move(handler);
}

// Without a handler of its own, the options data follows the save format, including one installed
// through FileFormatHandler, since the fallback is looked up on each call.
std::shared_ptr<iFileFormatHandler> SaveSystem::OptionsFileFormatHandler() {
    return Handlers().optionsFileFormatHandler ? Handlers().optionsFileFormatHandler
                                               : FileFormatHandler();
}

void SaveSystem::OptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler) {
    Handlers().optionsFileFormatHandler = std::move(handler);
}

std::string SaveSystem::PersistentDataPath() {
    return engine::Storage::persistentDataPath();
}

// ---- Saving ----

void SaveSystem::SaveAutoSave() {
    // The autosave is the slot with ID 0. The empty label with overwriting on makes
    // PrepareSaveCoroutine ask the handler for its default label.
    if (SaveSystem* saveSystem = KickStarter::saveSystem()) saveSystem->SaveSaveGame(0, true, "");
}

void SaveSystem::SaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    SaveGame(0, saveID, true, overwriteLabel, newLabel);
}

// Turns a list position into a save ID before choosing between overwriting and a new save. A
// position outside the list gives -1, which means a new save, so choosing the row after the last
// existing slot creates one.
void SaveSystem::SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                          const std::string& newLabel) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return;
    if (!useSaveID) {
        const auto& slots = saveSystem->foundSaveFiles;
        saveID = elementSlot >= 0 && elementSlot < static_cast<int>(slots.size())
                     ? slots[elementSlot].saveID
                     : -1;
    }
    if (saveID == -1) {
        saveSystem->SaveNewSaveGame(overwriteLabel, newLabel);
    } else {
        saveSystem->SaveSaveGame(saveID, overwriteLabel, newLabel);
    }
}

void SaveSystem::SaveNewGame(bool overwriteLabel, const std::string& newLabel) {
    if (SaveSystem* saveSystem = KickStarter::saveSystem())
        saveSystem->SaveNewSaveGame(overwriteLabel, newLabel);
}

// Picks the first free ID above the lowest one in use. With slots 0, 1 and 3 it takes 2; with 0, 1
// and 2 it takes 3. Gaps below the lowest ID are not filled: with 2 and 3 it takes 4. An empty
// list starts at 1, which leaves 0 to the autosave.
void SaveSystem::SaveNewSaveGame(bool overwriteLabel, const std::string& newLabel) {
    int saveID = 1;
    if (!foundSaveFiles.empty()) {
        std::vector<int> ids;
        for (const SaveFile& slot : foundSaveFiles) ids.push_back(slot.saveID);
        std::sort(ids.begin(), ids.end());
        saveID = ids[0] + 1;
        // The IDs are sorted, so the walk can stop at the first one that differs from the
        // candidate: that difference is the gap.
        for (std::size_t i = 1; i < ids.size() && ids[i] == saveID; ++i) saveID = ids[i] + 1;
    }
    SaveSaveGame(saveID, overwriteLabel, newLabel);
}

// A write is under way for as long as its SaveOperation component sits on this game object.
// OnCompleteSaveOperation asks for its removal, which is what ends the wait in
// PrepareSaveCoroutine.
bool SaveSystem::IsSaving(const SaveFile& saveFile) const {
    std::vector<SaveOperation*> operations;
    gameObject()->GetComponents<SaveOperation>(operations);
    return std::any_of(operations.begin(), operations.end(),
                       [&saveFile](const SaveOperation* op) { return op->Matches(saveFile); });
}

// Checks the limits, announces the save and starts the routine that does the work. Returning from
// here does not mean that the file is written; listeners learn that from the After event.
void SaveSystem::SaveSaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    SettingsManager* settings = Settings();
    // Without settings the limit is 5 slots.
    const int maxSaves = settings ? settings->maxSaves : 5;
    // IDs past the handler's range would be written but never listed, and the next new save
    // would take the same ID again.
    const bool beyondList = saveID >= SaveFileHandler()->MaxSaves();
    // The slot limit counts the autosave and stops new slots alone: with 5 of 5 in use,
    // overwriting slot 3 still goes through because DoesSaveExist finds it.
    if (beyondList || (GetNumSaves(true) >= maxSaves && !DoesSaveExist(saveID))) {
        QVDebug::LogWarning("Cannot save - maximum number of save files has already been reached.");
        EventManager::Call_OnSave(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    EventManager::Call_OnSave(FileAccessState::Before, saveID, nullptr);
    // Threaded saving needs these components to be present, so their absence ends the save before
    // any data is gathered.
    if (settings && settings->saveWithThreading &&
        (!KickStarter::runtimeVariables() || !KickStarter::stateHandler() ||
         !KickStarter::runtimeInventory() || !KickStarter::runtimeLanguages() ||
         !KickStarter::playerMenus() || !KickStarter::sceneChanger())) {
        engine::Log::Warning("Cannot save using threading - not all Persistent components found.");
        // A save that announced its start also announces its end.
        EventManager::Call_OnSave(FileAccessState::Fail, saveID, nullptr);
        return;
    }
    StartRoutine(PrepareSaveCoroutine(saveID, overwriteLabel, newLabel));
}

// The label is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait. The order of steps matters: wait for a load, wait
// for other writes, store the scenes, take the picture, then collect the records.
engine::Routine SaveSystem::PrepareSaveCoroutine(int saveID, bool overwriteLabel,
                                                 std::string newLabel) {
    // Checked again every frame, since saveData may be replaced and the scene may change while a
    // load is in progress.
    while (loadingGame != LoadingGame::No) {
        QVDebug::LogWarning("Delaying request to save due to the game currently loading.");
        co_await engine::WaitForEndOfFrame{};
    }
    // The label stays empty unless overwriting is asked for. OnCompleteSaveOperation takes an
    // empty label as a sign to keep the one already stored in the options.
    SaveFile saveFile(saveID, Options::GetActiveProfileID(), "", "", nullptr, "", 0);
    // Two writes of one file never overlap: a save of a slot being written waits for it.
    while (IsSaving(saveFile)) co_await engine::WaitForEndOfFrame{};

    // Stored after any load has been applied, so that the loaded state is what is saved.
    if (LevelStorage* storage = KickStarter::levelStorage()) storage->StoreAllOpenLevelData();

    if (overwriteLabel) {
        saveFile.label =
            newLabel.empty() ? SaveFileHandler()->GetDefaultSaveLabel(saveID) : newLabel;
    }
    // This waits at least one frame, so the player and main data below are collected afterwards
    // and reflect the game as it is after the picture.
    if (ScreenshotsFor(saveID)) co_await TakeSaveScreenshot(&saveFile);

    SaveCurrentPlayerData();
    // Passing false keeps the other players following: a save reads their state without changing
    // what they do.
    SaveNonPlayerData(false);
    if (PlayerInput* input = KickStarter::playerInput()) {
        input->SaveMainData(saveData.mainData);
        // The toggle is stored as 1 for on and 2 for off, so a stored 0 can be told apart from
        // both.
        saveData.mainData.toggleCursorState = input->toggleCursorOn ? 1 : 2;
    }
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        saveData.mainData.activeAssetLists = assets->GetSaveData();
    }
    if (LevelStorage* storage = KickStarter::levelStorage()) {
        storage->SavePersistentData(saveData.mainData);
    }
    // Begun last, once saveData is complete. From here on the component itself marks the slot as
    // busy for IsSaving.
    SaveOperation* operation = gameObject()->AddComponent<SaveOperation>();
    operation->BeginOperation(saveData, saveFile);
}

// Takes the picture and has the handler store it. The pointer refers to a local of
// PrepareSaveCoroutine, which stays alive because that routine is suspended until this one
// finishes.
engine::Routine SaveSystem::TakeSaveScreenshot(SaveFile* saveFile) {
    isTakingSaveScreenshot = true;
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->PreScreenshotBackup();
    // The pixels are read at the end of a frame, so the picture shows what was drawn after the
    // menus had their PreScreenshotBackup call.
    co_await engine::WaitForEndOfFrame{};
    if (SaveFile::Screenshot picture = GetScreenshotTexture()) {
        saveFile->screenShot = std::move(picture);
        SaveFileHandler()->SaveScreenshot(*saveFile);
        // The picture has been passed to the handler, so it is dropped here and the SaveOperation
        // is not given a full image along with the save data.
        saveFile->screenShot.reset();
    }
    // Run whether or not a picture could be taken, so that each PreScreenshotBackup is matched as
    // long as the menus exist.
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->PostScreenshotBackup();
    isTakingSaveScreenshot = false;
}

// Finishes a write: removes the operation, lists the slots again, applies the new label, records
// the slot as the latest one and tells listeners. After a failed write the list, labels and latest
// slot stay as they were.
void SaveSystem::OnCompleteSaveOperation(const SaveFile& saveFile, bool wasSuccesful,
                                         SaveOperation* saveOperation) {
    if (engine::Host* host = engine::Host::Current()) host->Destroy(saveOperation);
    if (!wasSuccesful) return;
    // The new file has to be listed before it can be labelled. Gathering also applies the labels
    // held in the options, so the new label is set after it and would be overwritten if it came
    // first.
    GatherSaveFiles();
    if (!saveFile.label.empty()) {
        for (SaveFile& slot : foundSaveFiles) {
            if (slot.saveID != saveFile.saveID) continue;
            slot.SetLabel(saveFile.label);
            break;
        }
    }
    if (Options::optionsData) {
        OptionsData& options = *Options::optionsData;
        // Keeps the earlier IDs oldest first, with the saved ID taken out so that it is not both
        // latest and previous. With previous 1, 4 and latest 2, saving 4 gives previous 1, 2 and
        // latest 4.
        std::vector<int> previous = options.GetPreviousSaveIDs();
        if (options.lastSaveID >= 0) previous.push_back(options.lastSaveID);
        options.lastSaveID = saveFile.saveID;
        auto it = std::find(previous.begin(), previous.end(), saveFile.saveID);
        if (it != previous.end()) previous.erase(it);
        options.SetPreviousSaveIDs(previous);
    }
    Options::UpdateSaveLabels(foundSaveFiles);
    UpdateSaveFileLabels(foundSaveFiles);
    // Listeners get a pointer they may write through, so they are given a copy and not the
    // caller's constant record.
    SaveFile reported = saveFile;
    EventManager::Call_OnSave(FileAccessState::After, saveFile.saveID, &reported);
}

// ---- Loading ----

void SaveSystem::LoadAutoSave() {
    if (DoesSaveExist(0)) {
        LoadGame(0, 0, true);
    } else {
        QVDebug::LogWarning("Could not load autosave - file does not exist.");
    }
}

bool SaveSystem::LoadGame(int saveID) {
    return LoadGame(0, saveID, true);
}

// Loads a listed slot by position or ID. The result tells whether a load was requested, not
// whether it worked: decoding can still fail later, and that is reported through the Fail event.
bool SaveSystem::LoadGame(int elementSlot, int saveID, bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return false;
    const auto& slots = saveSystem->foundSaveFiles;
    if (!useSaveID) {
        if (elementSlot >= 0 && elementSlot < static_cast<int>(slots.size())) {
            saveID = slots[elementSlot].saveID;
        } else {
            QVDebug::LogWarning("Can't select save slot " + std::to_string(elementSlot) +
                                " because only " + std::to_string(slots.size()) +
                                " have been found!");
        }
    }
    for (const SaveFile& slot : slots) {
        if (slot.saveID != saveID) continue;
        // Copied because the reference passed on would dangle if foundSaveFiles were gathered
        // again while the load runs.
        const SaveFile chosen = slot;
        saveSystem->LoadSaveGame(chosen);
        return true;
    }
    // A negative ID that is not in the list can still be loaded when the handler knows it, so the
    // handler is asked directly. Unlisted IDs from 0 upwards are refused.
    if (saveID < 0 && useSaveID) {
        if (auto direct = SaveFileHandler()->GetSaveFile(saveID, Options::GetActiveProfileID())) {
            saveSystem->LoadSaveGame(*direct);
            return true;
        }
    }
    QVDebug::LogWarning("Could not load game: file with ID " + std::to_string(saveID) +
                        " does not exist.");
    return false;
}

void SaveSystem::LoadGame(const SaveFile& saveFile) {
    if (SaveSystem* saveSystem = KickStarter::saveSystem()) saveSystem->LoadSaveGame(saveFile);
}

// Loads the slot saved last. A negative lastSaveID means there is none, which is also the state
// DeleteSave leaves after the last known slot is gone.
bool SaveSystem::ContinueGame() {
    if (Options::optionsData && Options::optionsData->lastSaveID >= 0) {
        return LoadGame(0, Options::optionsData->lastSaveID, true);
    }
    return false;
}

// Chooses by time instead of by the options, from a fresh listing. Values below zero take part and
// the lowest wins: of -50, -200 and 0 it loads -200. The int is not used; it tells this overload
// apart from the one above.
bool SaveSystem::ContinueGame(int) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return false;
    saveSystem->GatherSaveFiles();
    const SaveFile* newest = nullptr;
    for (const SaveFile& slot : saveSystem->foundSaveFiles) {
        if (slot.updatedTime < 0 && (!newest || slot.updatedTime < newest->updatedTime))
            newest = &slot;
    }
    if (!newest) return false;
    const SaveFile chosen = *newest;
    saveSystem->LoadSaveGame(chosen);
    return true;
}

void SaveSystem::LoadSaveGame(const SaveFile& saveFile) {
    // Stored before the handler is called, because the handler may answer at once and
    // ReceiveDataToLoad ignores an answer that nobody requested.
    requestedLoad = saveFile;
    SaveFileHandler()->Load(saveFile, true, [this](const SaveFile& file, const std::string& text) {
        ReceiveDataToLoad(file, text);
    });
}

// Decodes the file completely before touching the game, so bad data leaves the running state as it
// was. It then swaps the loaded records in and either changes scene or restores within the current
// one.
void SaveSystem::ReceiveDataToLoad(const SaveFile& saveFile, const std::string& fileData) {
    // A newer request replaces requestedLoad, so a late answer for another slot is ignored.
    // Clearing the request next makes a repeated answer for the same slot harmless too.
    if (!requestedLoad || !SameSlot(*requestedLoad, saveFile)) return;
    requestedLoad.reset();
    const int saveID = saveFile.saveID;
    auto fail = [saveID](const std::string& reason) {
        QVDebug::LogWarning("Cannot load save file ID = " + std::to_string(saveID) + ": " + reason);
        EventManager::Call_OnLoad(FileAccessState::Fail, saveID, nullptr);
    };
    if (fileData.empty()) {
        // The handler gives no text for a file that is empty or gone since it was listed.
        fail("the file is empty or missing");
        return;
    }
    auto text = UncompressedText(fileData);
    if (!text) {
        fail(text.error());
        return;
    }
    auto mainData = ExtractMainData(*text);
    if (!mainData) {
        fail(mainData.error());
        return;
    }
    // Stays empty when scene objects are left out of a selective load. The stored level data is
    // then neither read nor replaced.
    std::optional<std::vector<SingleLevelData>> levels;
    if (activeSelectiveLoad.loadSceneObjects) {
        auto read = ExtractSceneData(*text);
        if (!read) {
            fail(read.error());
            return;
        }
        levels = std::move(*read);
    }

    SaveFile announced = saveFile;
    EventManager::Call_OnLoad(FileAccessState::Before, saveID, &announced);
    LevelStorage* storage = KickStarter::levelStorage();
    // Kept so that the records can be put back if the scene change is refused further down.
    SaveData previousData = std::move(saveData);
    std::vector<SingleLevelData> previousLevels;
    saveData = std::move(*mainData);
    if (levels && storage) {
        previousLevels = std::move(storage->allLevelData);
        storage->allLevelData = std::move(*levels);
    }
    // Stopped before the scene decision, so that lists and moves begun in the old state do not run
    // on into the loaded one.
    KillActionLists();

    SettingsManager* settings = Settings();
    const bool byName = settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
    // Looked up after the swap, so this is the player's record from the save. It names the scene
    // to open; without a record the target is an empty name or index -1.
    const PlayerData* record = GetPlayerData(saveData.mainData.currentPlayerID);
    const std::string targetName = record ? record->currentSceneName : std::string();
    const int targetIndex = record ? record->currentScene : -1;
    // Names or indices are compared depending on the setting, matching the ChangeScene overload
    // used below. Comparing one and changing by the other could reopen the scene already running
    // or miss a needed change.
    const bool differs = byName ? targetName != SceneChanger::CurrentSceneName()
                                : targetIndex != SceneChanger::CurrentSceneIndex();
    const bool reload = settings && settings->reloadSceneWhenLoading;

    // A reload setting changes scene even when the target is the current one, and even if the
    // selective load leaves the scene out. Otherwise a change needs both a different target and
    // loadScene.
    if (reload || (differs && activeSelectiveLoad.loadScene)) {
        if (reload) {
            if (MainCamera* camera = KickStarter::mainCamera()) camera->FadeOut(0.0f, true);
        }
        // Set before ChangeScene, so that code run by the change already sees a load in progress.
        // InitAfterLoadCo reads the value later to restore the save instead of starting the scene
        // afresh.
        loadingGame = LoadingGame::InNewScene;
        SceneChanger* changer = KickStarter::sceneChanger();
        const bool changing =
            changer && (byName ? changer->ChangeScene(targetName, false, reload, false)
                               : changer->ChangeScene(targetIndex, false, reload, false));
        if (!changing) {
            // Nothing of the save is applied: the game goes on with the records it had.
            saveData = std::move(previousData);
            if (levels && storage) storage->allLevelData = std::move(previousLevels);
            loadingGame = LoadingGame::No;
            EventManager::Call_OnLoad(FileAccessState::Fail, saveID, nullptr);
        }
        return;
    }

    loadingGame = LoadingGame::InSameScene;
    if (StateHandler* handler = KickStarter::stateHandler()) {
        // The scene is not reopened here, so its sounds would play on. One-shot sounds are
        // stopped; music and looping sounds are left alone by this step.
        for (Sound* sound : handler->Sounds()) {
            engine::AudioSource* source = sound ? sound->audioSource() : nullptr;
            if (source && sound->soundType != SoundType::Music && !source->loop) sound->Stop();
        }
    }
    InitAfterLoad(saveID);
}

// Used by loading and importing alike, before the new data is applied, so that neither action
// lists nor moving objects go on working from the old state.
void SaveSystem::KillActionLists() {
    if (ActionListManager* lists = KickStarter::actionListManager()) lists->KillAllLists();
    for (Moveable* moveable : engine::FindAll<Moveable>(false)) moveable->StopMoving();
}

// A valid list position replaces the given ID. A result below zero is ignored without a message.
void SaveSystem::ImportGame(int elementSlot, int saveID, bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return;
    if (!useSaveID && elementSlot >= 0 &&
        elementSlot < static_cast<int>(saveSystem->foundImportFiles.size())) {
        saveID = saveSystem->foundImportFiles[elementSlot].saveID;
    }
    if (saveID >= 0) saveSystem->ImportSaveGame(saveID);
}

void SaveSystem::ImportSaveGame(int saveID) {
    for (const SaveFile& slot : foundImportFiles) {
        if (slot.saveID != saveID) continue;
        // Same handshake as in LoadSaveGame: the request is noted before the handler is asked, as
        // the answer may come straight away.
        requestedImport = slot;
        SaveFileHandler()->Load(slot, true, [this](const SaveFile& file, const std::string& text) {
            ReceiveDataToImport(file, text);
        });
        return;
    }
}

// Brings in a file from the import list. The decoded data replaces saveData, but only its
// variables are applied to the running game; there is no scene change and no restoring of players.
// Empty, unreadable or unparsable text ends in the Fail event before anything is replaced.
void SaveSystem::ReceiveDataToImport(const SaveFile& saveFile, const std::string& fileData) {
    if (!requestedImport || !SameSlot(*requestedImport, saveFile)) return;
    requestedImport.reset();
    auto text = fileData.empty() ? engine::DecodeResult<std::string>::Failure("empty")
                                 : UncompressedText(fileData);
    auto mainData =
        text ? ExtractMainData(*text) : engine::DecodeResult<SaveData>::Failure(text.error());
    if (!mainData) {
        EventManager::Call_OnImport(FileAccessState::Fail);
        return;
    }
    EventManager::Call_OnImport(FileAccessState::Before);
    saveData = std::move(*mainData);
    KillActionLists();
    AssignVariables(saveData.mainData.runtimeVariablesData, false);
    EventManager::Call_OnImport(FileAccessState::After);
}

std::vector<SaveFile> SaveSystem::GatherImportFiles(const std::string&, const std::string&, int) {
    QVDebug::Log(
        "Cannot import save files unless running on Windows, Mac or Linux standalone platforms.");
    return {};
}

// Reads the variables of a save without loading it. The callback is kept in PendingExtraction
// until the handler delivers the text, and it receives nullopt if the text cannot be decoded.
void SaveSystem::ExtractSaveFileVariables(
    const SaveFile& saveFile, std::function<void(std::optional<std::vector<GVar>>)> callback) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return;
    PendingExtraction() = std::move(callback);
    SaveFileHandler()->Load(saveFile, false,
                            [saveSystem](const SaveFile& file, const std::string& text) {
                                saveSystem->ReceiveVariablesToExtract(file, text);
                            });
}

void SaveSystem::ReceiveVariablesToExtract(const SaveFile& saveFile, const std::string& fileData) {
    // Taken out and cleared before it is called, so the callback may request another extraction
    // without having its new entry wiped. The explicit null is needed because a moved-from
    // std::function has no guaranteed state.
    auto callback = std::move(PendingExtraction());
    PendingExtraction() = nullptr;
    if (!callback) return;
    auto text = UncompressedText(fileData);
    auto mainData =
        text ? ExtractMainData(*text) : engine::DecodeResult<SaveData>::Failure(text.error());
    if (!mainData) {
        callback(std::nullopt);
        QVDebug::LogWarning("Cannot extract variable data from save file ID = " +
                            std::to_string(saveFile.saveID));
        return;
    }
    // The result goes to the callback, while saveData is left untouched because the decoded data
    // lives in a local.
    callback(UnloadVariablesData(mainData->mainData.runtimeVariablesData.value_or(std::string()),
                                 false, GlobalVariables::GetAllVars(), false));
}

// Tells whether a boolean variable is true in a save text without importing it. Entries are split
// at '|' and then at ':', so in "3:1|7:0" ID 3 gives true and ID 7 gives false. The first entry
// with the ID decides; bad data or an ID that does not occur gives false.
bool SaveSystem::DoImportCheck(const std::string& fileData, int boolID) {
    if (fileData.empty()) return false;
    auto text = UncompressedText(fileData);
    SaveData data;
    if (text) {
        if (auto main = ExtractMainData(*text)) data = std::move(*main);
    }
    const std::string variables = data.mainData.runtimeVariablesData.value_or(std::string());
    if (variables.empty()) return false;
    for (std::string_view entry : SaveText::Split(variables, '|')) {
        const auto pieces = SaveText::Split(entry, ':');
        const auto id = SaveText::ParseInt(pieces[0]);
        if (!id || *id != boolID) continue;
        return pieces.size() > 1 && SaveText::ParseInt(pieces[1]) == 1;
    }
    return false;
}

void SaveSystem::ClearAllData() {
    saveData = SaveData();
}

// ---- Profiles ----

void SaveSystem::DeleteProfile(int profileIndex, bool includeActive) {
    // Index -2 stands for the active profile; other values are translated by the options. A
    // translated ID of -1 means there is no such profile.
    const SettingsManager* settings = Settings();
    Options* options = KickStarter::options();
    if (!settings || !settings->useProfiles || !options) return;
    const int profileID = profileIndex == -2
                              ? Options::GetActiveProfileID()
                              : options->ProfileIndexToID(profileIndex, includeActive);
    if (profileID == -1) {
        QVDebug::LogWarning("Invalid profile index: " + std::to_string(profileIndex) +
                            " - nothing to delete!");
        return;
    }
    DeleteProfileID(profileID);
}

void SaveSystem::DeleteProfileID(int profileID) {
    const SettingsManager* settings = Settings();
    if (!settings || !settings->useProfiles || profileID < 0) return;
    if (!Options::DoesProfileIDExist(profileID)) {
        QVDebug::LogWarning("Cannot delete profile ID " + std::to_string(profileID) +
                            " as it does not exist!");
        return;
    }
    // Read before the profile's prefs are deleted, since the active ID comes from the options and
    // could differ afterwards.
    const bool wasActive = profileID == Options::GetActiveProfileID();
    SaveFileHandler()->DeleteAll(profileID);
    Options::DeleteProfilePrefs(profileID);
    // foundSaveFiles lists the active profile, so it goes stale only when that profile loses its
    // files.
    if (wasActive) GatherSaveFiles();
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RecalculateAll();
    QVDebug::Log("Profile ID " + std::to_string(profileID) + " deleted.");
}

void SaveSystem::InitAfterLoad(int saveID) {
    SettingsManager* settings = Settings();
    // A loading scene is just a stop on the way. Leaving here keeps loadingGame untouched, so the
    // scene that follows still knows why it was opened.
    if (settings && settings->IsInLoadingScene()) return;
    StartRoutine(InitAfterLoadCo(saveID));
}

// ---- The scene re-initialisation ----

engine::Routine SaveSystem::InitAfterLoadCo(int saveID) {
    // Brings a scene to life after a load, a player switch or a normal start. The persistent
    // components are reset first, then the player is prepared, and only then is stored state
    // applied; restoring earlier would let the resets overwrite it.
    isInitialisingAfterLoad_ = true;
    if (MainCamera* camera = KickStarter::mainCamera()) camera->OnInitialiseScene();
    if (PlayerInteraction* interaction = KickStarter::playerInteraction())
        interaction->StopMovingToHotspot();
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory())
        inventory->OnInitialiseScene();
    if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->OnInitialiseScene();
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->OnInitialiseScene();
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->OnInitialiseScene();
    if (StateHandler* handler = KickStarter::stateHandler()) handler->OnInitialiseScene();
    if (Options* options = KickStarter::options()) options->OnInitialiseScene();
    if (Dialog* dialog = KickStarter::dialog()) dialog->OnInitialiseScene();
    if (PlayerSpawner* spawner = KickStarter::playerSpawner()) co_await spawner->PreparePlayer();
    // The scene's objects finish their own start-up before the scene's state comes back.
    co_await engine::WaitForEndOfFrame{};
    EventManager::Call_OnInitialiseScene();

    // The lookup may create the record, so this is false just where none can be made, for example
    // with an unknown player ID while switching is allowed.
    const bool hasRecord = GetPlayerData(CurrentPlayerID()) != nullptr;
    // Kept in a local because the field is cleared now, while the value is still needed to pick
    // the branch and to tell listeners at the end.
    const LoadingGame loading = loadingGame;
    loadingGame = LoadingGame::No;
    LevelStorage* storage = KickStarter::levelStorage();
    switch (loading) {
        case LoadingGame::InSameScene:
        case LoadingGame::InNewScene:
            // The main data comes first, so players and variables are back before the scene's
            // objects are restored from the level data.
            co_await ReturnMainData();
            if (storage) co_await storage->ReturnCurrentLevelData();
            if (PlayerInput* input = KickStarter::playerInput()) input->OnLoad();
            if (SceneSettings* scene = KickStarter::sceneSettings()) scene->OnLoad();
            EventManager::Call_OnLoad(FileAccessState::After, saveID, nullptr);
            break;
        case LoadingGame::JustSwitchingPlayer:
            if (hasRecord) {
                // Copied because the calls that follow could add player records, and that can move
                // the stored ones in memory.
                const PlayerData record = *GetPlayerData(CurrentPlayerID());
                ReturnCameraData(record, true);
                if (SceneChanger* changer = KickStarter::sceneChanger())
                    changer->LoadPlayerData(record, true);
            }
            if (storage) co_await storage->ReturnCurrentLevelData();
            if (PlayerInput* input = KickStarter::playerInput()) input->OnLoad();
            if (SceneSettings* scene = KickStarter::sceneSettings()) scene->OnLoad();
            if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
            break;
        case LoadingGame::No:
        default:
            // A plain scene start: the record takes the new scene as current and moves the old one
            // to previous, by index and by name. The two load branches skip this, as their scene
            // history comes from the records.
            if (PlayerData* record = GetPlayerData(CurrentPlayerID())) {
                record->UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneIndex());
                record->UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneName());
            }
            if (storage) co_await storage->ReturnCurrentLevelData();
            // OnStart is used here and OnLoad in the branches above, so that a scene tells a fresh
            // entry from a restored one.
            if (SceneSettings* scene = KickStarter::sceneSettings()) scene->OnStart();
            break;
    }
    AssetLoader::UnloadAssets();
    // Cleared before the event, so that listeners asking about it find the initialisation
    // finished.
    isInitialisingAfterLoad_ = false;
    EventManager::Call_OnAfterChangeScene(loading);
}

// Applies saveData to the persistent components, with activeSelectiveLoad deciding which parts are
// put back. Players are spawned before their data is applied, and the level storage's persistent
// data comes last.
engine::Routine SaveSystem::ReturnMainData() {
    PlayerInput* input = KickStarter::playerInput();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    SettingsManager* settings = Settings();
    StateHandler* handler = KickStarter::stateHandler();
    // Checked before the first change, so nothing of the main data is applied when one of these is
    // missing.
    if (!input || !inventory || !settings || !handler) {
        if (!input) QVDebug::LogWarning("Load failed - no PlayerInput found.");
        if (!inventory) QVDebug::LogWarning("Load failed - no RuntimeInventory found.");
        if (!KickStarter::sceneChanger())
            QVDebug::LogWarning("Load failed - no SceneChanger found.");
        if (!settings) QVDebug::LogWarning("Load failed - no Settings Manager found.");
        co_return;
    }
    // The records are read from a copy: restoring may make new player records.
    const MainData mainData = saveData.mainData;
    if (activeSelectiveLoad.loadMenus) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) menus->LoadMainData(mainData);
    }
    const PlayerData* found = GetPlayerData(mainData.currentPlayerID);
    // Also a copy, for the same reason. Without a stored record an empty one is used, so the steps
    // below need no null checks.
    const PlayerData record = found ? *found : PlayerData();
    if (activeSelectiveLoad.loadInventory)
        inventory->AssignPlayerInventory(InvCollection::LoadData(record.inventoryData));
    if (activeSelectiveLoad.loadPlayer) {
        co_await SpawnAllPlayers();
        // The stored record itself: applying it settles a pending player start there.
        if (Player* player = KickStarter::player())
            co_await player->LoadData(GetPlayerData(mainData.currentPlayerID));
    }
    if (activeSelectiveLoad.loadSceneObjects) ReturnCameraData(record, true);
    handler->LoadMainData(mainData);
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        // A text missing from the save is passed as an empty string, so these loaders are still
        // called. AssignVariables differs: it leaves the variables alone when their text is
        // missing.
        assets->LoadData(mainData.activeAssetLists.value_or(std::string()));
    }
    settings->movementMethod = static_cast<MovementMethod>(mainData.movementMethod);
    ActiveInput::LoadSaveData(mainData.activeInputsData.value_or(std::string()));
    Timer::LoadSaveData(mainData.timersData.value_or(std::string()));
    if (activeSelectiveLoad.loadScene) {
        if (SceneChanger* changer = KickStarter::sceneChanger()) {
            changer->LoadPlayerData(record, activeSelectiveLoad.loadSubScenes);
        }
    }
    inventory->RemoveRecipes();
    if (activeSelectiveLoad.loadInventory) {
        if (RuntimeDocuments* documents = KickStarter::runtimeDocuments())
            documents->AssignPlayerDocuments(record);
        if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) {
            objectives->AssignPlayerObjectives(record);
        }
        inventory->LoadMainData(mainData);
    }
    input->LoadMainData(mainData);
    if (activeSelectiveLoad.loadVariables) {
        AssignVariables(mainData.runtimeVariablesData, false);
        if (RuntimeVariables* variables = KickStarter::runtimeVariables()) {
            variables->AssignCustomTokensFromString(
                mainData.customTokenData.value_or(std::string()));
        }
    }
    if (RuntimeLanguages* languages = KickStarter::runtimeLanguages())
        languages->LoadMainData(mainData);
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->LoadMainData(mainData);
    if (LevelStorage* storage = KickStarter::levelStorage())
        co_await storage->LoadPersistentData(mainData);
}

// Missing text means that the save has no variables, and the current ones are kept; an empty text
// is still processed. The speech log is cleared first, and UploadAll runs last so that it sends
// the new values.
void SaveSystem::AssignVariables(const std::optional<std::string>& runtimeVariablesData,
                                 bool fromOptions) {
    if (!runtimeVariablesData) return;
    if (RuntimeVariables* variables = KickStarter::runtimeVariables()) variables->ClearSpeechLog();
    UnloadVariablesData(*runtimeVariablesData, true, GlobalVariables::GetAllVars(), fromOptions);
    GlobalVariables::UploadAll();
}

// Changes the stored record alone. The objectives held by RuntimeObjectives are not touched.
void SaveSystem::AssignObjectivesToPlayer(const std::string& dataString, int _playerID) {
    if (PlayerData* record = GetPlayerData(_playerID)) record->playerObjectivesData = dataString;
}


// ---- Slots ----

std::vector<SaveFile> SaveSystem::GatherSaveFiles() {
    // Replaces the whole list, so pointers from GetSaveFile and earlier list positions are no
    // longer valid after this. The caller receives a copy.
    foundSaveFiles = SaveFileHandler()->GatherSaveFiles(Options::GetActiveProfileID());
    const SettingsManager* settings = Settings();
    // Lower times come first, and the stable sort keeps the handler's order for equal ones. Since
    // list positions select slots elsewhere, this setting changes which slot a position means.
    if (settings && settings->orderSavesByUpdateTime) {
        std::stable_sort(
            foundSaveFiles.begin(), foundSaveFiles.end(),
            [](const SaveFile& a, const SaveFile& b) { return a.updatedTime < b.updatedTime; });
    }
    UpdateSaveFileLabels(foundSaveFiles);
    return foundSaveFiles;
}

// Applies labels kept in the options as ID and text pairs. With "0:Auto|2:Castle", slot 2 becomes
// Castle and a slot 1 keeps its label. Entries whose ID is not listed have no effect.
void SaveSystem::UpdateSaveFileLabels(std::vector<SaveFile>& saveFiles) {
    if (!Options::optionsData || Options::optionsData->saveFileNames.empty()) return;
    for (std::string_view entry : SaveText::Split(Options::optionsData->saveFileNames, '|')) {
        const auto pieces = SaveText::Split(entry, ':');
        const auto id = SaveText::ParseInt(pieces[0]);
        // An entry without a readable ID would otherwise relabel the autosave.
        if (!id || pieces.size() < 2) continue;
        for (SaveFile& slot : saveFiles) {
            if (slot.saveID == *id) slot.SetLabel(std::string(pieces[1]));
        }
    }
}

int SaveSystem::GetNumSlots() {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem ? static_cast<int>(saveSystem->foundSaveFiles.size()) : 0;
}

int SaveSystem::GetNumImportSlots() {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem ? static_cast<int>(saveSystem->foundImportFiles.size()) : 0;
}

int SaveSystem::GetNumSaves(bool includeAutoSaves) const {
    int count = 0;
    for (const SaveFile& slot : foundSaveFiles) {
        if (includeAutoSaves || !slot.IsAutoSave()) ++count;
    }
    return count;
}

bool SaveSystem::DoesSaveExist(int saveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem && ByIndexOrID(saveSystem->foundSaveFiles, 0, saveID, true) != nullptr;
}

// Translates a list position to an ID first. A position outside the list becomes -1, the value
// used here for no slot.
bool SaveSystem::DoesSaveExist(int elementSlot, int saveID, bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return false;
    if (!useSaveID) {
        const SaveFile* slot = ByIndexOrID(saveSystem->foundSaveFiles, elementSlot, saveID, false);
        saveID = slot ? slot->saveID : -1;
    }
    return DoesSaveExist(saveID);
}

bool SaveSystem::DoesImportExist(int saveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem && ByIndexOrID(saveSystem->foundImportFiles, 0, saveID, true) != nullptr;
}

SaveFile* SaveSystem::GetSaveFile(int saveID) {
    // The cast is sound because foundSaveFiles is not const in this method; only the shared lookup
    // helper returns a const pointer. The pointer lasts until the list is next rebuilt or
    // shortened.
    return const_cast<SaveFile*>(ByIndexOrID(foundSaveFiles, 0, saveID, true));
}

SaveFile* SaveSystem::GetImportFile(int saveID) {
    return const_cast<SaveFile*>(ByIndexOrID(foundImportFiles, 0, saveID, true));
}

std::string SaveSystem::GetSaveExtension() {
    return FileFormatHandler()->GetSaveExtension();
}

// Builds the ID part of a save's name. Slot 3 gives "_3", or "_3_2" for profile 2 when profiles
// are in use; a profile ID of -1 means the active one.
std::string SaveSystem::GenerateSaveSuffix(int saveID, int profileID) {
    const SettingsManager* settings = Settings();
    if (settings && settings->useProfiles) {
        if (profileID == -1) profileID = Options::GetActiveProfileID();
        return "_" + std::to_string(saveID) + "_" + std::to_string(profileID);
    }
    return "_" + std::to_string(saveID);
}

// Tokens in the label are converted on reading and not when the label is stored, so the text can
// follow their current values. A missing slot gives an empty string.
std::string SaveSystem::GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    const SaveFile* slot =
        saveSystem ? ByIndexOrID(saveSystem->foundSaveFiles, elementSlot, saveID, useSaveID)
                   : nullptr;
    return slot ? QuelGame::ConvertTokens(slot->label) : std::string();
}

std::string SaveSystem::GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    const SaveFile* slot =
        saveSystem ? ByIndexOrID(saveSystem->foundImportFiles, elementSlot, saveID, useSaveID)
                   : nullptr;
    return slot ? QuelGame::ConvertTokens(slot->label) : std::string();
}

// Returns a shared pointer, so the caller's picture stays valid even if the slot list is rebuilt
// meanwhile.
SaveFile::Screenshot SaveSystem::GetSaveSlotScreenshot(int elementSlot, int saveID,
                                                       bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    const SaveFile* slot =
        saveSystem ? ByIndexOrID(saveSystem->foundSaveFiles, elementSlot, saveID, useSaveID)
                   : nullptr;
    return slot ? slot->screenShot : nullptr;
}

SaveFile::Screenshot SaveSystem::GetImportSlotScreenshot(int elementSlot, int saveID,
                                                         bool useSaveID) {
    SaveSystem* saveSystem = KickStarter::saveSystem();
    const SaveFile* slot =
        saveSystem ? ByIndexOrID(saveSystem->foundImportFiles, elementSlot, saveID, useSaveID)
                   : nullptr;
    return slot ? slot->screenShot : nullptr;
}

// The index is applied to a freshly gathered list, not the one the caller saw. It should therefore
// come from a recent listing, as RenameSaveByID does. The label is written to the options, from
// where later listings take it.
void SaveSystem::RenameSave(const std::string& newLabel, int saveIndex) {
    if (newLabel.empty()) return;
    GatherSaveFiles();
    if (saveIndex < 0 || saveIndex >= static_cast<int>(foundSaveFiles.size())) return;
    foundSaveFiles[saveIndex].SetLabel(newLabel);
    Options::UpdateSaveLabels(foundSaveFiles);
}

void SaveSystem::RenameSaveByID(const std::string& newLabel, int saveID) {
    if (newLabel.empty()) return;
    // Gathered so that the position matches the present files. RenameSave gathers once more and
    // relies on getting the same order.
    GatherSaveFiles();
    for (std::size_t i = 0; i < foundSaveFiles.size(); ++i) {
        if (foundSaveFiles[i].saveID != saveID) continue;
        RenameSave(newLabel, static_cast<int>(i));
        return;
    }
}

void SaveSystem::DeleteSave(int saveID) {
    if (SaveSystem* saveSystem = KickStarter::saveSystem()) saveSystem->DeleteSave(0, saveID, true);
}

// Deletes the slot, lists the files again and repairs the record of recent saves, so that
// ContinueGame does not point to a slot that is gone.
void SaveSystem::DeleteSave(int elementSlot, int saveID, bool useSaveID) {
    if (!useSaveID) {
        if (elementSlot < 0 || elementSlot >= static_cast<int>(foundSaveFiles.size())) {
            QVDebug::LogWarning("Cannot delete save file - invalid slot # " +
                                std::to_string(elementSlot));
            return;
        }
        saveID = foundSaveFiles[elementSlot].saveID;
    }
    // Walks a copy, so a change to foundSaveFiles during a handler call cannot upset the loop.
    const std::vector<SaveFile> slots = foundSaveFiles;
    for (const SaveFile& slot : slots) {
        if (slot.saveID == saveID) SaveFileHandler()->Delete(slot);
    }
    GatherSaveFiles();
    // If the fresh listing still shows the slot, it is dropped here, so that menus no longer offer
    // it.
    auto listed = std::find_if(foundSaveFiles.begin(), foundSaveFiles.end(),
                               [saveID](const SaveFile& s) { return s.saveID == saveID; });
    if (listed != foundSaveFiles.end()) {
        foundSaveFiles.erase(listed);
        Options::UpdateSaveLabels(foundSaveFiles);
    }
    if (Options::optionsData) {
        OptionsData& options = *Options::optionsData;
        std::vector<int> previous = options.GetPreviousSaveIDs();
        std::erase(previous, saveID);
        // The newest earlier save takes over as the latest. With previous 1, 2 and latest 4,
        // deleting 4 gives latest 2 and previous 1; with no earlier save, -1 marks that there is
        // nothing to continue.
        if (options.lastSaveID == saveID) {
            if (previous.empty()) {
                options.lastSaveID = -1;
            } else {
                options.lastSaveID = previous.back();
                previous.pop_back();
            }
        }
        options.SetPreviousSaveIDs(previous);
        // Written at once, so that the deleted ID does not return as the latest save in the next
        // session.
        Options::SavePrefs();
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RecalculateAll();
}

namespace {

// Translates a settings label into the current language. Without RuntimeLanguages the plain
// English fallback is returned, not the label from the settings.
std::string LabelText(const std::string& text, int lineID, const char* fallback) {
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return fallback;
    return languages->GetTranslation(text, lineID, Options::GetLanguage(), QV_TextType{});
}

}  // namespace

// This and the two labels after it give a fixed English word when there are no settings, so
// callers get some text even before start-up is complete.
std::string SaveSystem::SaveLabel() {
    const SettingsManager* settings = Settings();
    if (!settings) return "Save";
    return LabelText(settings->saveLabels.defaultSaveLabel, settings->saveLabels.saveLabelID,
                     "Save");
}

std::string SaveSystem::ImportLabel() {
    const SettingsManager* settings = Settings();
    if (!settings) return "Import";
    return LabelText(settings->saveLabels.defaultImportLabel, settings->saveLabels.importLabelID,
                     "Import");
}

std::string SaveSystem::AutosaveLabel() {
    const SettingsManager* settings = Settings();
    if (!settings) return "Autosave";
    return LabelText(settings->saveLabels.defaultAutosaveLabel,
                     settings->saveLabels.autosaveLabelID, "Autosave");
}

namespace {

// The playable area's size (or the screen's without a main camera) scaled, within the
// screen, rounded down to a multiple of 4.
int ScreenshotSide(float areaSide, int screenSide) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const float factor = settings ? settings->screenshotResolutionFactor : 1.0f;
    // The integer division drops the remainder: an area of 1366 at factor 0.5 gives 683, which
    // becomes 680. A side under 4 becomes 0, and a factor above 1 cannot take the picture past the
    // screen size.
    int side = static_cast<int>(areaSide * factor);
    side = std::min(side, screenSide);
    return std::max(side, 0) / 4 * 4;
}

}  // namespace

// Width and height are rounded separately, so the proportions of the picture can differ slightly
// from those of the playable area.
int SaveSystem::ScreenshotWidth() const {
    MainCamera* camera = KickStarter::mainCamera();
    const float area = camera ? camera->GetPlayableScreenArea(false, false).width
                              : static_cast<float>(engine::Screen::width());
    return ScreenshotSide(area, engine::Screen::width());
}

int SaveSystem::ScreenshotHeight() const {
    MainCamera* camera = KickStarter::mainCamera();
    const float area = camera ? camera->GetPlayableScreenArea(false, false).height
                              : static_cast<float>(engine::Screen::height());
    return ScreenshotSide(area, engine::Screen::height());
}

// Reads the playable area from the screen, converts the colours if the settings ask for linear
// textures, and scales the result. It has to run after a frame is drawn, which TakeSaveScreenshot
// ensures by waiting. Without a main camera there is no picture.
SaveFile::Screenshot SaveSystem::GetScreenshotTexture() {
    MainCamera* camera = KickStarter::mainCamera();
    if (!camera) {
        QVDebug::LogWarning("Cannot take screenshot - no main Camera found!");
        return nullptr;
    }
    const engine::Rect area = camera->GetPlayableScreenArea(false, false);
    engine::ScreenImage picture =
        engine::ReadScreenPixels(static_cast<int>(area.x), static_cast<int>(area.y),
                                 static_cast<int>(area.width), static_cast<int>(area.height));
    const SettingsManager* settings = Settings();
    if (settings && settings->linearColorTextures) {
        for (std::uint8_t& channel : picture.rgb) {
            const float linear = GammaToLinear(static_cast<float>(channel) / 255.0f);
            // Clamped and rounded before narrowing, so the result fits a byte and is not cut down
            // to the next lower value.
            channel =
                static_cast<std::uint8_t>(std::lround(std::clamp(linear, 0.0f, 1.0f) * 255.0f));
        }
    }
    return std::make_shared<engine::ScreenImage>(
        engine::ScaleScreenImage(picture, ScreenshotWidth(), ScreenshotHeight()));
}

// ---- Player records ----

void SaveSystem::SetInitialPlayerID() {
    if (const SettingsManager* settings = Settings())
        CurrentPlayerID(settings->GetDefaultPlayerID());
}

// Finds a player's record and, where possible, creates it on a miss, so even a plain lookup can
// grow saveData.playerData. That can move the stored records, so an earlier pointer must not be
// used after a call for another ID.
PlayerData* SaveSystem::GetPlayerData(int playerID) {
    for (PlayerData& record : saveData.playerData) {
        if (record.playerID == playerID) return &record;
    }
    SettingsManager* settings = Settings();
    PlayerData record;
    // With switching allowed, an ID must belong to a player entry in the settings. Negative and
    // unknown IDs give null, and no record is added for them.
    if (settings && settings->playerSwitching == PlayerSwitching::Allow) {
        if (playerID < 0) return nullptr;
        PlayerPrefab* entry = settings->GetPlayerPrefab(playerID);
        if (!entry) return nullptr;
        record = entry->GetPlayerData();
        record.playerID = playerID;
        saveData.playerData.push_back(std::move(record));
        // Listed first: finding the starting player start may look the record up.
        PlayerData& added = saveData.playerData.back();
        entry->SetInitialPosition(added);
        return &added;
    }
    // Without switching there is a single player, so the requested ID gets a record filled from
    // the live player, or from the default prefab if none is present.
    if (Player* player = KickStarter::player()) {
        record = player->SaveData(record);
    } else if (settings) {
        record = settings->playerPrefab.GetPlayerData();
    }
    // Set last because the data copied above may carry a different ID, and the next search for the
    // requested one would miss it.
    record.playerID = playerID;
    saveData.playerData.push_back(std::move(record));
    return &saveData.playerData.back();
}

void SaveSystem::SaveCurrentPlayerData() {
    // During a player switch the current ID already names the new player, while the old one may
    // still be in the scene. Saving now would write one player's state into the other's record.
    if (loadingGame == LoadingGame::JustSwitchingPlayer) return;
    PlayerData unlisted;
    PlayerData* record = GetPlayerData(CurrentPlayerID());
    // If no record can be made, the data goes into a throwaway one, so the steps in SavePlayerData
    // still run.
    SavePlayerData(record ? *record : unlisted, KickStarter::player());
}

// Fills the record in stages; several components take it and return an updated version, so each
// builds on what the previous ones wrote. The player comes last and can override earlier values.
void SaveSystem::SavePlayerData(PlayerData& playerData, Player* player) {
    playerData.currentScene = SceneChanger::CurrentSceneIndex();
    playerData.currentSceneName = SceneChanger::CurrentSceneName();
    if (SceneChanger* changer = KickStarter::sceneChanger())
        playerData = changer->SavePlayerData(playerData);
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
        // Done before the items are written, so that recipes do not end up in the saved inventory.
        inventory->RemoveRecipes();
        if (inventory->playerInvCollection)
            playerData.inventoryData = inventory->playerInvCollection->GetSaveData();
    }
    if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) {
        documents->SavePlayerDocuments(playerData);
    }
    if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) {
        objectives->SavePlayerObjectives(playerData);
    }
    if (MainCamera* camera = KickStarter::mainCamera()) playerData = camera->SaveData(playerData);
    if (player) {
        playerData = player->SaveData(playerData);
    } else {
        // With no player in the scene, the record is marked with the settings' empty player ID and
        // its portrait is cleared.
        playerData.playerPortraitGraphic.clear();
        if (const SettingsManager* settings = Settings())
            playerData.playerID = settings->GetEmptyPlayerID();
    }
}

// Updates the records of the other players present in the scene; the active one is handled by
// SaveCurrentPlayerData. Players without a scene instance keep the record they have.
void SaveSystem::SaveNonPlayerData(bool stopFollowCommands) {
    SettingsManager* settings = Settings();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) return;
    Player* active = KickStarter::player();
    const bool loading =
        loadingGame == LoadingGame::InSameScene || loadingGame == LoadingGame::InNewScene;
    for (PlayerPrefab& entry : settings->players) {
        Player* instance = entry.GetSceneInstance();
        if (!instance || instance == active) continue;
        // While a save is loading, the other players stop following altogether. Otherwise those
        // that follow the active player across scenes are spared.
        if (stopFollowCommands && (loading || !instance->IsFollowingActivePlayerAcrossScenes()))
            instance->StopFollowing();
        if (PlayerData* record = GetPlayerData(entry.ID)) *record = instance->SaveData(*record);
    }
}

engine::Routine SaveSystem::AssignPlayerData(Player* player) {
    if (!player) co_return;
    // LoadData can suspend, and the player might be destroyed in the meantime. The Ref is tested
    // on each round, where a raw pointer could not tell.
    engine::Ref<Player> keep(player);
    // By position, as loading may add records; each is applied where it is stored.
    for (std::size_t i = 0; i < saveData.playerData.size(); ++i) {
        if (!keep) co_return;
        if (saveData.playerData[i].playerID == keep->ID())
            co_await keep->LoadData(&saveData.playerData[i]);
    }
}

// The active player's own live collection is returned, so changes to it take effect directly. For
// others the collection is built from their record, and changes reach the record only through
// AssignItemsToPlayer. An unknown player gives an empty collection.
std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int playerID) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    Player* active = KickStarter::player();
    if (inventory && active && active->ID() == playerID) return inventory->playerInvCollection;
    for (const PlayerData& record : saveData.playerData) {
        if (record.playerID == playerID) return InvCollection::LoadData(record.inventoryData);
    }
    return std::make_shared<InvCollection>();
}

// Writes to the stored record. The live inventory is not changed, and SavePlayerData writes the
// active player's record again from it.
void SaveSystem::AssignItemsToPlayer(const std::shared_ptr<InvCollection>& invCollection,
                                     int playerID) {
    if (!invCollection) return;
    if (PlayerData* record = GetPlayerData(playerID))
        record->inventoryData = invCollection->GetSaveData();
}

// The IDs of the settings' player entries, with player switching allowed; none otherwise.
std::vector<int> SaveSystem::SwitchingPlayerIDs() {
    std::vector<int> ids;
    const SettingsManager* settings = Settings();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) return ids;
    // Copied out so that the spawning routines hold no iterator into the settings' list while they
    // are suspended.
    for (const PlayerPrefab& entry : settings->players) ids.push_back(entry.ID);
    return ids;
}

// Records are looked up again for each entry: spawning may add records.
engine::Routine SaveSystem::SpawnAllPlayers() {
    for (const int id : SwitchingPlayerIDs()) {
        // Fetched again on each round because the spawner may have gone during the last wait; the
        // remaining players are then skipped.
        PlayerSpawner* spawner = KickStarter::playerSpawner();
        if (!spawner) co_return;
        co_await spawner->UpdatePlayerPresenceInSceneCo(GetPlayerData(id));
    }
}

engine::Routine SaveSystem::SpawnFollowingPlayers() {
    for (const int id : SwitchingPlayerIDs()) {
        PlayerSpawner* spawner = KickStarter::playerSpawner();
        if (!spawner) co_return;
        co_await spawner->SpawnPlayerIfFollowingActive(GetPlayerData(id));
    }
}

engine::Routine SaveSystem::SpawnAllInactivePlayers() {
    for (const int id : SwitchingPlayerIDs()) {
        // The current ID is read on each round, so a player who becomes active during a wait is
        // left out as well.
        if (id == CurrentPlayerID()) continue;
        PlayerSpawner* spawner = KickStarter::playerSpawner();
        if (!spawner) co_return;
        co_await spawner->UpdatePlayerPresenceInSceneCo(GetPlayerData(id));
    }
}

void SaveSystem::ReturnCameraData(const PlayerData& playerData, bool snapCamera) {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->LoadData(playerData, snapCamera);
}

// Like other lookups through GetPlayerData, this may create the record. A result of -1 means that
// there is none.
int SaveSystem::GetPlayerSceneIndex(int ID) {
    const PlayerData* record = GetPlayerData(ID);
    return record ? record->currentScene : -1;
}

std::string SaveSystem::GetPlayerSceneName(int ID) {
    const PlayerData* record = GetPlayerData(ID);
    return record ? record->currentSceneName : std::string();
}

// The ID and loadingGame are set before the scene change, so the new scene prepares the new player
// and InitAfterLoadCo takes its switching branch. SaveCurrentPlayerData does nothing from here on,
// so the leaving player's record has to be saved before this call.
void SaveSystem::SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay) {
    CurrentPlayerID(playerID);
    loadingGame = LoadingGame::JustSwitchingPlayer;
    if (SceneChanger* changer = KickStarter::sceneChanger())
        changer->ChangeScene(sceneIndex, true, false, doOverlay);
}

void SaveSystem::SwitchToPlayerInDifferentScene(int playerID, const std::string& sceneName,
                                                bool doOverlay) {
    CurrentPlayerID(playerID);
    loadingGame = LoadingGame::JustSwitchingPlayer;
    if (SceneChanger* changer = KickStarter::sceneChanger())
        changer->ChangeScene(sceneName, true, false, doOverlay);
}

// A subscene added later can be where inactive players are, so their presence is checked again on
// each such event.
void SaveSystem::OnEnable() {
    addSubSceneConnection_ = EventManager::OnAddSubScene.Subscribe(
        [this](SubScene*) { StartRoutine(SpawnAllInactivePlayers()); });
}

void SaveSystem::OnDisable() {
    // The subscription holds a raw pointer to this object, so it must end here, before the object
    // can go away.
    addSubSceneConnection_.Disconnect();
}


}  // namespace QV

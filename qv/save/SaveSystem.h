#pragma once
// Saving and loading, kept on the persistent engine object: numbered slots of the active
// profile, the records of the game in play, the variables text, and the re-initialisation of
// every scene (the routine that restores a loaded game also runs, with nothing to restore,
// as each scene's start process).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/formats/NrbfResult.h"
#include "engine/routines/Routine.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SingleLevelData.h"
#include "qv/save/records/LoadingGame.h"
#include "qv/save/records/PlayerData.h"
#include "qv/save/records/SaveData.h"
#include "qv/save/records/SelectiveLoad.h"
#include "qv/variables/VariableType.h"

namespace QV {

class GVar;
class InvCollection;
class Player;
class PlayerStart;
class SaveOperation;
class iFileFormatHandler;
class iSaveFileHandler;

class SaveSystem : public engine::Behaviour {
public:
    SaveSystem();
    ~SaveSystem() override;

    // What the next scene re-initialisation must do.
    LoadingGame loadingGame = LoadingGame::No;
    // The slots of the active profile, as last gathered.
    std::vector<SaveFile> foundSaveFiles;
    // Always empty: importing needs a desktop build.
    std::vector<SaveFile> foundImportFiles;
    // The records of the game in play.
    SaveData saveData;
    SelectiveLoad activeSelectiveLoad;
    // Copies of the slots whose data is awaited.
    std::optional<SaveFile> requestedLoad;
    std::optional<SaveFile> requestedImport;
    // True while menus are hidden for a save screenshot.
    bool isTakingSaveScreenshot = false;

    bool IsInitialisingAfterLoad() const { return isInitialisingAfterLoad_; }
    void IsInitialisingAfterLoad(bool value) { isInitialisingAfterLoad_ = value; }
    bool IsTakingSaveScreenshot() const { return isTakingSaveScreenshot; }
    int CurrentPlayerID() const { return saveData.mainData.currentPlayerID; }
    void CurrentPlayerID(int value) { saveData.mainData.currentPlayerID = value; }

    // ---- Handlers: the installed one, else the default ----
    static std::shared_ptr<iSaveFileHandler> SaveFileHandler();
    static void SaveFileHandler(std::shared_ptr<iSaveFileHandler> handler);
    static std::shared_ptr<iFileFormatHandler> FileFormatHandler();
    static void FileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);
    static std::shared_ptr<iFileFormatHandler> OptionsFileFormatHandler();
    static void OptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);
    // The folder of the save files.
    static std::string PersistentDataPath();

    // ---- Saving; outcomes come as save events ----
    static void SaveAutoSave();
    static void SaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = "");
    // By list position unless useSaveID; a position past the list, or ID -1, makes a new slot.
    static void SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                         const std::string& newLabel);
    static void SaveNewGame(bool overwriteLabel = true, const std::string& newLabel = "");
    void SaveNewSaveGame(bool overwriteLabel = true, const std::string& newLabel = "");
    void SaveSaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = "");
    // Called by the operation on the main thread when the file is written or has failed.
    void OnCompleteSaveOperation(const SaveFile& saveFile, bool wasSuccesful,
                                 SaveOperation* saveOperation);

    // ---- Loading; outcomes come as load events ----
    static void LoadAutoSave();
    static bool LoadGame(int saveID);
    static bool LoadGame(int elementSlot, int saveID, bool useSaveID);
    static void LoadGame(const SaveFile& saveFile);
    static bool ContinueGame();
    // The newest slot written after 3 May 2021, never the autosave.
    static bool ContinueGame(int tagID);
    void LoadSaveGame(const SaveFile& saveFile);
    static void ImportGame(int elementSlot, int saveID, bool useSaveID);
    void ImportSaveGame(int saveID);
    // Reads a slot's global variables without loading it; a later call replaces a pending one.
    static void ExtractSaveFileVariables(
        const SaveFile& saveFile, std::function<void(std::optional<std::vector<GVar>>)> callback);
    bool DoImportCheck(const std::string& fileData, int boolID);
    std::vector<SaveFile> GatherImportFiles(const std::string& projectName,
                                            const std::string& filePrefix, int boolID);
    void SetSelectiveLoadOptions(const SelectiveLoad& selectiveLoad) {
        activeSelectiveLoad = selectiveLoad;
    }
    void ClearAllData();

    // ---- Profiles with their saves; index -2 means the active profile ----
    void DeleteProfile(int profileIndex = -2, bool includeActive = true);
    void DeleteProfileID(int profileID);
    // Starts the scene re-initialisation, except in the loading scene; -1 when no saved game
    // is being loaded in this scene.
    void InitAfterLoad(int saveID = -1);

    // ---- The file text ----
    static int GetDivider(std::string_view text);
    static engine::DecodeResult<SaveData> ExtractMainData(std::string_view text);
    static engine::DecodeResult<std::vector<SingleLevelData>> ExtractSceneData(
        std::string_view text);
    // Base64 of the UTF-8 length (4 bytes, little-endian) and the gzip stream, and back.
    static std::string CompressString(const std::string& text);
    static engine::DecodeResult<std::string> DecompressString(const std::string& text);
    // Whether a file's text is in the compressed form, told by its content: the gzip stream
    // behind the length, where a plain text starts with its format's method name.
    static bool IsCompressedText(std::string_view text);
    // The file's text as written, decompressed when it is compressed.
    static engine::DecodeResult<std::string> UncompressedText(const std::string& fileData);

    // ---- Slots ----
    std::vector<SaveFile> GatherSaveFiles();
    static void UpdateSaveFileLabels(std::vector<SaveFile>& saveFiles);
    static int GetNumSlots();
    static int GetNumImportSlots();
    int GetNumSaves(bool includeAutoSaves = true) const;
    static bool DoesSaveExist(int saveID);
    static bool DoesSaveExist(int elementSlot, int saveID, bool useSaveID);
    static bool DoesImportExist(int saveID);
    SaveFile* GetSaveFile(int saveID);
    SaveFile* GetImportFile(int saveID);
    static std::string GetSaveExtension();
    // "_" + ID, and with profiles "_" + profile (-1: the active one).
    static std::string GenerateSaveSuffix(int saveID, int profileID = -1);
    static std::string GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static std::string GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static SaveFile::Screenshot GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID);
    static SaveFile::Screenshot GetImportSlotScreenshot(int elementSlot, int saveID,
                                                        bool useSaveID);
    void RenameSave(const std::string& newLabel, int saveIndex);
    void RenameSaveByID(const std::string& newLabel, int saveID);
    static void DeleteSave(int saveID);
    void DeleteSave(int elementSlot, int saveID, bool useSaveID);
    static std::string SaveLabel();
    static std::string ImportLabel();
    static std::string AutosaveLabel();
    virtual int ScreenshotWidth() const;
    virtual int ScreenshotHeight() const;
    // The picture of the frame just drawn, at ScreenshotWidth by ScreenshotHeight; none
    // without a main camera.
    virtual SaveFile::Screenshot GetScreenshotTexture();

    // ---- The variables text ----
    // Global variables: those linked to options when isOptionsData, else all the others.
    static std::string CreateVariablesData(const std::vector<GVar>& vars, bool isOptionsData,
                                           VariableLocation location);
    // Into existingVars in place (updateExistingVars) or into copies of them; none without a
    // list. Either way the result holds the variables read.
    static std::optional<std::vector<GVar>> UnloadVariablesData(const std::string& data,
                                                                bool updateExistingVars,
                                                                std::vector<GVar>* existingVars,
                                                                bool fromOptions = false);
    // Gives the global variables the values of a variables text; nothing for none.
    void AssignVariables(const std::optional<std::string>& runtimeVariablesData,
                         bool fromOptions = false);

    // ---- Player records ----
    void SetInitialPlayerID();
    // The record of a player, made and added when missing; none when none can be made.
    PlayerData* GetPlayerData(int playerID);
    void SaveCurrentPlayerData();
    void SavePlayerData(PlayerData& playerData, Player* player);
    void SaveNonPlayerData(bool stopFollowCommands);
    engine::Routine AssignPlayerData(Player* player);
    std::shared_ptr<InvCollection> GetItemsFromPlayer(int playerID);
    // Stores an inventory in a player's record.
    void AssignItemsToPlayer(const std::shared_ptr<InvCollection>& invCollection, int playerID);
    // Stores an objectives save text in a player's record.
    void AssignObjectivesToPlayer(const std::string& dataString, int _playerID);
    engine::Routine SpawnAllPlayers();
    engine::Routine SpawnFollowingPlayers();
    engine::Routine SpawnAllInactivePlayers();
    void ReturnCameraData(const PlayerData& playerData, bool snapCamera);
    // The scene a player's record puts it in: -1 and "" without a record.
    int GetPlayerSceneIndex(int ID);
    std::string GetPlayerSceneName(int ID);
    // Makes a player in another scene the active one, then opens that scene.
    void SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay);
    void SwitchToPlayerInDifferentScene(int playerID, const std::string& sceneName, bool doOverlay);
    // Moves an inactive player's record into this scene at a player start and brings the
    // player in; onComplete runs at the end, also when nothing could be moved.
    void MoveInactivePlayerToCurrentScene(int ID,
                                          TeleportPlayerStartMethod teleportPlayerStartMethod,
                                          PlayerStart* newPlayerStart,
                                          std::function<void()> onComplete = {});
    // Moves an inactive player's record to another scene; the start applies once that scene
    // opens with the player in it.
    void MoveInactivePlayer(int ID, int newSceneIndex,
                            TeleportPlayerStartMethod teleportPlayerStartMethod,
                            int newPlayerStartConstantID, std::function<void()> onComplete = {});
    void MoveInactivePlayer(int ID, const std::string& newSceneName,
                            TeleportPlayerStartMethod teleportPlayerStartMethod,
                            int newPlayerStartConstantID, std::function<void()> onComplete = {});

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(loadingGame);
        QV_FIELD(isTakingSaveScreenshot);
    }

private:
    engine::Routine PrepareSaveCoroutine(int saveID, bool overwriteLabel, std::string newLabel);
    engine::Routine TakeSaveScreenshot(SaveFile* saveFile);
    void ReceiveDataToLoad(const SaveFile& saveFile, const std::string& fileData);
    void ReceiveDataToImport(const SaveFile& saveFile, const std::string& fileData);
    void ReceiveVariablesToExtract(const SaveFile& saveFile, const std::string& fileData);
    void KillActionLists();
    engine::Routine InitAfterLoadCo(int saveID);
    engine::Routine ReturnMainData();
    engine::Routine MoveInactivePlayerToCurrentSceneCo(int ID, TeleportPlayerStartMethod method,
                                                       engine::Ref<PlayerStart> newPlayerStart,
                                                       std::function<void()> onComplete);
    engine::Routine MoveInactivePlayerCo(int ID, int newSceneIndex, std::string newSceneName,
                                         TeleportPlayerStartMethod method, int playerStartID,
                                         std::function<void()> onComplete);
    // Before a move: the player's present state goes into its record, whose path is cleared;
    // false (with a warning) for the active player.
    bool OnMoveInactivePlayer(int ID);
    bool WarnIfActivePlayer(int ID);
    std::vector<int> SwitchingPlayerIDs();
    bool IsSaving(const SaveFile& saveFile) const;
    static bool SameSlot(const SaveFile& a, const SaveFile& b) {
        return a.saveID == b.saveID && a.profileID == b.profileID;
    }

    bool isInitialisingAfterLoad_ = false;
    engine::ScopedConnection addSubSceneConnection_;
};

}  // namespace QV

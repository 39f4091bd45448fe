#include "qv/save/SaveSystem.h"

#include "engine/routines/Waits.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/SettingsManager.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Dialog.h"

namespace QV {

void SaveSystem::SetInitialPlayerID() {}

void SaveSystem::ClearAllData() {
    playerData_.clear();
}

// The scene start process. Restoring a saved scene's state comes with the save system; what
// runs now is the hand-over to the scene: the scene changer and frame driver see the new
// scene, then the scene's start (or load) list runs.
void SaveSystem::InitAfterLoad(int saveID) {
    SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->IsInLoadingScene()) return;
    StartRoutine(InitAfterLoadCo(saveID));
}

engine::Routine SaveSystem::InitAfterLoadCo(int saveID) {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->OnInitialiseScene();
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->OnInitialiseScene();
    if (StateHandler* handler = KickStarter::stateHandler()) handler->OnInitialiseScene();
    if (Dialog* dialog = KickStarter::dialog()) dialog->OnInitialiseScene();
    EventManager::Call_OnInitialiseScene();
    // The scene's objects finish their own start-up first.
    co_await engine::WaitForEndOfFrame{};
    if (SceneSettings* scene = KickStarter::sceneSettings()) {
        if (saveID < 0) {
            scene->OnStart();
        } else {
            scene->OnLoad();
        }
    }
    AssetLoader::UnloadAssets();
}

// A new record starts empty: players write their own state into it once they save.
PlayerData* SaveSystem::GetPlayerData(int playerID) {
    for (const std::unique_ptr<PlayerData>& record : playerData_) {
        if (record->playerID == playerID) return record.get();
    }
    SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->playerSwitching == PlayerSwitching::Allow &&
        (playerID < 0 || !settings->GetPlayerPrefab(playerID))) {
        return nullptr;
    }
    auto record = std::make_unique<PlayerData>();
    record->playerID = playerID;
    playerData_.push_back(std::move(record));
    return playerData_.back().get();
}

engine::Routine SaveSystem::AssignPlayerData(Player* /*player*/) { return {}; }

std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int /*playerID*/) { return nullptr; }

void SaveSystem::AssignItemsToPlayer(const std::shared_ptr<InvCollection>& /*invCollection*/,
                                     int /*playerID*/) {}

void SaveSystem::AssignObjectivesToPlayer(const std::string& dataString, int _playerID) {
    if (PlayerData* record = GetPlayerData(_playerID)) record->playerObjectivesData = dataString;
}

engine::Routine SaveSystem::SpawnAllPlayers() { return {}; }

engine::Routine SaveSystem::SpawnFollowingPlayers() { return {}; }

void SaveSystem::SaveCurrentPlayerData() {}

void SaveSystem::SaveNonPlayerData(bool /*stopFollowCommands*/) {}

void SaveSystem::SaveAutoSave() {}

void SaveSystem::AssignVariables(const std::string& /*text*/, bool /*fromOptions*/) {}

}  // namespace QV

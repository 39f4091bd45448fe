#include "qv/save/SaveSystem.h"

#include "engine/routines/Waits.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/KickStarter.h"
#include "qv/core/SettingsManager.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Dialog.h"

namespace QV {

void SaveSystem::SetInitialPlayerID() {}

void SaveSystem::ClearAllData() {}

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

PlayerData* SaveSystem::GetPlayerData(int /*playerID*/) { return nullptr; }

engine::Routine SaveSystem::AssignPlayerData(Player* /*player*/) { return {}; }

std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int /*playerID*/) { return nullptr; }

void SaveSystem::AssignItemsToPlayer(const std::shared_ptr<InvCollection>& /*invCollection*/,
                                     int /*playerID*/) {}

engine::Routine SaveSystem::SpawnAllPlayers() { return {}; }

engine::Routine SaveSystem::SpawnFollowingPlayers() { return {}; }

void SaveSystem::SaveCurrentPlayerData() {}

void SaveSystem::SaveNonPlayerData(bool /*stopFollowCommands*/) {}

void SaveSystem::SaveAutoSave() {}

void SaveSystem::AssignVariables(const std::string& /*text*/, bool /*fromOptions*/) {}

}  // namespace QV

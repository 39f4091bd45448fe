/*
 * Hands control from the current player to another one, possibly across scenes. Run starts the
 * switch through Begin, which checks the request, saves the old player's data and chooses between
 * two routes: the new player appears where their own record places them, or takes the old player's
 * place. Spawning reports back through a callback, so both routes within open scenes finish in
 * OnPlayerReady, which sets hasSpawnedPlayer. Run keeps pausing until it sees that flag, while a
 * refused switch or a change of scene ends the action at once.
 */
#include "qv/actions/player/ActionPlayerSwitch.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Decides which half of a record identifies its scene, the name or the index. Without settings the
// index is used.
bool ByName() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
}

// Whether a recorded scene is the current one or an open sub-scene.
bool IsOpen(const PlayerData& record) {
    SceneChanger* changer = KickStarter::sceneChanger();
    if (ByName()) {
        return record.currentSceneName == SceneChanger::CurrentSceneName() ||
               (changer && changer->GetSubScene(record.currentSceneName));
    }
    return record.currentScene == SceneChanger::CurrentSceneIndex() ||
           (changer && changer->GetSubScene(record.currentScene));
}

// Ends both kinds of automatic movement, the path being walked and the following of another
// character.
void StopMoving(Player& player) {
    player.EndPath();
    player.StopFollowing();
}

}  // namespace

void ActionPlayerSwitch::Upgrade() {
    // Data with ReplaceCurrentPlayer is turned into the separate takeOldPlayerPosition flag, which
    // is what Begin tests. Once converted the condition no longer holds, so a second call changes
    // nothing here.
    if (newPlayerPosition == NewPlayerPosition::ReplaceCurrentPlayer) {
        takeOldPlayerPosition = true;
        newPlayerPosition = NewPlayerPosition::ReplaceNPC;
    }
    Action::Upgrade();
}

// Remembered because the in-place route passes it on when it removes the old player from the
// scene.
void ActionPlayerSwitch::AssignParentList(ActionList* list) {
    isSkipping = list && list->isSkipping;
}

void ActionPlayerSwitch::AssignValues(std::vector<ActionParameter>* parameters) {
    playerID = AssignInteger(parameters, playerIDParameterID, playerID);
}

float ActionPlayerSwitch::Run() {
    // Later calls land here and only poll: they pause again until the callback has set
    // hasSpawnedPlayer, then reset isRunning so that the action can be run afresh.
    if (isRunning) {
        if (!hasSpawnedPlayer) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    // Must be cleared before Begin, because the new player can become ready during that call.
    hasSpawnedPlayer = false;
    // There is nothing to wait for if the switch was refused, or if the callback already ran
    // inside Begin, as it does when the player is present in an open scene.
    if (!Begin() || hasSpawnedPlayer) return 0.0f;
    isRunning = true;
    return defaultPauseTime;
}

// Returns true when a switch is under way or already done within the open scenes, and false when
// Run should not wait.
bool ActionPlayerSwitch::Begin() {
    SettingsManager* settings = KickStarter::settingsManager();
    SaveSystem* saves = KickStarter::saveSystem();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow || !saves) return false;
    const PlayerPrefab* entry = settings->GetPlayerPrefab(playerID);
    if (!entry) {
        LogWarning("Cannot switch Player - no Player prefab is defined.");
        return false;
    }
    Player* oldPlayer = KickStarter::player();
    if (oldPlayer && oldPlayer->ID() == playerID) {
        Log("Cannot switch Player - already controlling the desired character.");
        return false;
    }
    if (!entry->IsValid()) {
        LogWarning("Cannot switch to an empty Player - no Player prefab is defined for ID " +
                   std::to_string(playerID) + ".");
        return false;
    }

    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        interaction->StopMovingToHotspot();
    }
    // Saved while the old player is still the active one, since the routes below go on to read and
    // change the stored records.
    saves->SaveCurrentPlayerData();
    if (keepInventory) {
        if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
            // The inventory in use now is stored for the new player before they take control.
            saves->AssignItemsToPlayer(inventory->playerInvCollection, playerID);
        }
    }
    // Spawn callbacks hold a weak pointer to this token instead of a bare pointer to the action.
    // Once the token is released, lock() fails and a late callback does not touch the action; each
    // new switch also replaces the token.
    self_ = std::make_shared<ActionPlayerSwitch*>(this);
    return takeOldPlayerPosition ? SwitchInPlace(oldPlayer) : SwitchInOwnScene(oldPlayer);
}

bool ActionPlayerSwitch::SwitchInOwnScene(Player* oldPlayer) {
    SaveSystem* saves = KickStarter::saveSystem();
    // The old player keeps going only if they are pathfinding and stopOldMoving is off.
    if (oldPlayer && (stopOldMoving || !oldPlayer->IsPathfinding())) oldPlayer->EndPath();

    PlayerData* record = saves->GetPlayerData(playerID);
    const std::string prefix = "Cannot switch to Player ID " + std::to_string(playerID);
    if (!record) {
        LogWarning(prefix + " because no save data was found for them.");
        return false;
    }
    if (ByName() && record->currentSceneName.empty()) {
        LogWarning(prefix + " because their current scene name = " + record->currentSceneName);
        return false;
    }
    if (!ByName() && record->currentScene < 0) {
        LogWarning(prefix +
                   " because their current scene index = " + std::to_string(record->currentScene));
        return false;
    }
    // The new player is in a scene that is not open, so the save system takes over the switch.
    // False is returned because no callback will come back to this action.
    if (!IsOpen(*record)) {
        if (oldPlayer) oldPlayer->Halt();
        if (ByName()) {
            saves->SwitchToPlayerInDifferentScene(playerID, record->currentSceneName,
                                                  assignScreenOverlay);
        } else {
            saves->SwitchToPlayerInDifferentScene(playerID, record->currentScene,
                                                  assignScreenOverlay);
        }
        return false;
    }

    if (SceneChanger* changer = KickStarter::sceneChanger())
        *record = changer->SavePlayerData(*record);
    const PlayerPrefab* entry = KickStarter::settingsManager()->GetPlayerPrefab(playerID);
    // A player already present needs no spawning, so the switch completes here and Run does not
    // pause.
    if (Player* instance = entry->GetSceneInstance()) {
        OnPlayerReady(instance);
        return true;
    }
    PlayerSpawner* spawner = KickStarter::playerSpawner();
    if (!spawner) return false;
    std::weak_ptr<ActionPlayerSwitch*> weak = self_;
    spawner->SpawnPlayer(entry, [weak](Player* spawned) {
        if (auto self = weak.lock(); self && spawned) (*self)->OnPlayerReady(spawned);
    });
    return true;
}

// The new player inherits the old one's position through the saved records, and the spawner then
// brings the scene into line with the changed record.
bool ActionPlayerSwitch::SwitchInPlace(Player* oldPlayer) {
    if (!oldPlayer) {
        LogWarning("Cannot take the old Player's position because no Player is currently active!");
        return false;
    }
    SaveSystem* saves = KickStarter::saveSystem();
    PlayerData* oldRecord = saves->GetPlayerData(oldPlayer->ID());
    PlayerData* newRecord = saves->GetPlayerData(playerID);
    PlayerSpawner* spawner = KickStarter::playerSpawner();
    if (!oldRecord || !newRecord || !spawner) return false;
    if (SceneChanger* changer = KickStarter::sceneChanger()) {
        *newRecord = changer->SavePlayerData(*newRecord);
    }
    // Has to come before the old record's scene is cleared, as it reads from that record.
    newRecord->CopyPosition(*oldRecord);
    // Index -1 and an empty name mark the old player as being in no scene. SwitchInOwnScene
    // refuses such a record, so that route cannot bring them back until the record names a scene
    // again.
    oldRecord->currentScene = -1;
    oldRecord->currentSceneName.clear();

    MainCamera* mainCamera = KickStarter::mainCamera();
    // Noted before the switch so that the callback can tell whether the attached camera has
    // changed and restore this one.
    engine::Ref<_Camera> oldCamera = mainCamera ? mainCamera->attachedCamera() : nullptr;
    engine::Ref<Player> old = oldPlayer;
    std::weak_ptr<ActionPlayerSwitch*> weak = self_;
    // The ID and skip flag are copied so that the callback can finish the exchange even if the
    // action no longer exists; only the last step needs the action.
    const int id = playerID;
    const bool skipping = isSkipping;
    spawner->UpdatePlayerPresenceInScene(newRecord, [weak, old, oldCamera, id, skipping] {
        SettingsManager* settings = KickStarter::settingsManager();
        const PlayerPrefab* entry = settings ? settings->GetPlayerPrefab(id) : nullptr;
        Player* newPlayer = entry ? entry->GetSceneInstance() : nullptr;
        if (!newPlayer) return;
        if (old) old->RemoveFromScene(skipping);
        // OnPlayerReady does this too, but it runs only if the action still exists. Setting the
        // player here makes the exchange hold either way.
        KickStarter::player(newPlayer);
        // On this route the new player is stopped whatever stopNewMoving says.
        StopMoving(*newPlayer);
        MainCamera* camera = KickStarter::mainCamera();
        if (camera && oldCamera && camera->attachedCamera() != oldCamera.get()) {
            // The old camera jumps to its place before it becomes the game camera again, so the
            // view does not start from an outdated position.
            oldCamera->MoveCameraInstant();
            camera->SetGameCamera(oldCamera.get());
        }
        if (auto self = weak.lock()) (*self)->OnPlayerReady(newPlayer);
    });
    return true;
}

// Shared last step of both routes. It expects a non-null player, which the callers check first.
void ActionPlayerSwitch::OnPlayerReady(Player* newPlayer) {
    KickStarter::player(newPlayer);
    if (stopNewMoving) StopMoving(*newPlayer);
    if (alwaysSnapCamera) {
        MainCamera* camera = KickStarter::mainCamera();
        // Snaps whichever camera is attached after the switch; without a main camera or an
        // attached one the step is skipped.
        if (_Camera* attached = camera ? camera->attachedCamera() : nullptr) {
            attached->MoveCameraInstant();
        }
    }
    newPlayer->_Update();
    // Set last, because this flag releases the waiting Run.
    hasSpawnedPlayer = true;
}

}  // namespace QV

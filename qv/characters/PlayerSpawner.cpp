/*
 * Brings players into the open scenes and registers the active one with KickStarter. At scene
 * start PreparePlayer runs the save system's spawning, then either the switching or the local
 * path, and lastly the followers. Spawning with a record looks for an instance with the entry's
 * ID, instantiates the template if there is none, and then loads the save system's record into it.
 * The routines can suspend at each co_await, so a player needed afterwards is held in an
 * engine::Ref. Presence updates use the same routines, or remove the instance, depending on where
 * the record places the player.
 */
#include "qv/characters/PlayerSpawner.h"

#include <cstdint>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SubScene.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

bool SwitchingAllowed() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

// Without a save system no player counts as the current one.
bool IsCurrentPlayer(const PlayerData& playerData) {
    const SaveSystem* save = KickStarter::saveSystem();
    return save && playerData.playerID == save->CurrentPlayerID();
}

Player* FindWithID(const std::vector<Player*>& players, int id) {
    for (Player* player : players) {
        if (player->id == id) return player;
    }
    return nullptr;
}

std::string SceneNameOf(const engine::GameObject* object) {
    const engine::Scene* scene = object ? object->scene() : nullptr;
    return scene ? scene->name : std::string();
}

}  // namespace

// By index, anything below 1 gives key 0, so -1 and 0 share a key; by name, the build index is
// ignored.
int PlayerSpawner::SceneKey(const std::string& sceneName, int buildIndex, bool byName) {
    if (!byName) return buildIndex > 0 ? buildIndex : 0;
    // FNV-1a over the name's UTF-8 bytes, kept to 30 bits so that -key - 2 cannot overflow.
    std::uint32_t hash = 2166136261u;
    for (const char c : sceneName) {
        // The cast matters for bytes from 0x80 up: a signed char would be sign-extended and flip
        // the upper bits, so the same name could hash differently across platforms.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps modulo 2^32, which the hash relies on.
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x3FFFFFFFu);
}

int PlayerSpawner::LocalPlayerID() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool byName = settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
    // The offset of 2 keeps local IDs at -2 or below, clear of -1, which marks a player with no ID
    // yet, and of the list's IDs from 0 up. Build index 0 gives -2 and index 3 gives -5; the
    // largest name key, 2^30 - 1, gives -1073741825, which still fits an int.
    return -SceneKey(SceneChanger::CurrentSceneName(), SceneChanger::CurrentSceneIndex(), byName) -
           2;
}

bool PlayerSpawner::IsInCurrentScene(const PlayerData& playerData) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->referenceScenesInSave == ChooseSceneBy::Name) {
        return playerData.currentSceneName == SceneChanger::CurrentSceneName();
    }
    return playerData.currentScene == SceneChanger::CurrentSceneIndex();
}

// Matched the way saves name scenes, as for the current scene.
engine::Scene* PlayerSpawner::OpenSubSceneOf(const PlayerData& playerData) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    if (!changer) return nullptr;
    const SettingsManager* settings = KickStarter::settingsManager();
    const SubScene* subScene = settings && settings->referenceScenesInSave == ChooseSceneBy::Name
                                   ? changer->GetSubScene(playerData.currentSceneName)
                                   : changer->GetSubScene(playerData.currentScene);
    return subScene ? subScene->gameObject()->scene() : nullptr;
}

// ---- Scene start ----

engine::Routine PlayerSpawner::PreparePlayer() {
    if (SaveSystem* save = KickStarter::saveSystem()) co_await save->SpawnAllPlayers();
    if (SwitchingAllowed()) {
        co_await PrepareSwitchingPlayer();
    } else {
        // PrepareLocalPlayer writes this through the pointer; it lives in this routine's frame,
        // which lasts while the call is awaited.
        bool foundInScene = false;
        co_await PrepareLocalPlayer(&foundInScene);
        // A player already in the scenes ends the preparation as it stands.
        if (foundInScene) co_return;
    }
    Player* player = KickStarter::player();
    const SettingsManager* settings = KickStarter::settingsManager();
    // A movement method of None is a valid setup without a player, so it gives no warning.
    if (!player && settings && settings->movementMethod != MovementMethod::None) {
        QVDebug::LogWarning("No Player found - this can be assigned in the Settings Manager.");
    }
    // Reached with switching on or after a fresh spawn. A player that PrepareLocalPlayer found in
    // the scenes has already ended the routine and is not halted here.
    if (player) {
        player->EndPath();
        player->Halt(false);
    }
    if (SaveSystem* save = KickStarter::saveSystem()) co_await save->SpawnFollowingPlayers();
}

// Without player switching: the scene's own player (by its local ID, else the first not yet
// assigned, which takes the local ID), else the first player found, else the default entry's.
engine::Routine PlayerSpawner::PrepareLocalPlayer(bool* foundInScene) {
    const int localID = LocalPlayerID();
    const std::vector<Player*> players = engine::FindAll<Player>();
    engine::Ref<Player> chosen = FindWithID(players, localID);
    if (!chosen) {
        if (Player* unassigned = FindWithID(players, -1)) {
            // Stored before the await: if the player is destroyed while SetID is suspended, the
            // test below fails and the default entry is spawned instead.
            chosen = unassigned;
            co_await unassigned->SetID(localID);
        } else if (!players.empty()) {
            // This player keeps the ID it has; only an unassigned one is given the local ID.
            chosen = players.front();
        }
    }
    if (chosen) {
        *foundInScene = true;
        KickStarter::player(chosen.get());
        co_return;
    }
    SettingsManager* settings = KickStarter::settingsManager();
    const PlayerPrefab* entry =
        settings ? settings->GetPlayerPrefab(settings->GetDefaultPlayerID()) : nullptr;
    Player* spawned = nullptr;
    // The callback writes to a local by reference, which works because the routine is awaited;
    // started on its own, it could outlive the variable.
    co_await SpawnPlayerCo(entry, [&spawned](Player* p) { spawned = p; });
    if (spawned) KickStarter::player(spawned);
}

// With player switching: players only come from the list; the current one is spawned with its
// record.
engine::Routine PlayerSpawner::PrepareSwitchingPlayer() {
    for (Player* player : engine::FindAll<Player>()) {
        // IDs from 0 up belong to list entries, so negative ones mark players placed by hand or
        // not yet assigned. They are only reported, not removed.
        if (player->id >= 0) continue;
        QVDebug::LogWarning("Local Player " + player->gameObject()->name + " found in scene " +
                                SceneNameOf(player->gameObject()) +
                                ". This is not allowed when Player Switching is enabled - in "
                                "this mode, Players can only be spawned in.",
                            player);
    }
    SettingsManager* settings = KickStarter::settingsManager();
    const SaveSystem* save = KickStarter::saveSystem();
    const PlayerPrefab* entry =
        settings && save ? settings->GetPlayerPrefab(save->CurrentPlayerID()) : nullptr;
    // The current player becomes the active one before its record is loaded. With no entry for its
    // ID nothing is spawned, and PreparePlayer then checks whether a player is registered at all.
    if (entry) co_await SpawnPlayerWithData(entry, true);
}

// ---- Spawning ----

void PlayerSpawner::SpawnPlayer(const PlayerPrefab* playerPrefab, Callback callback) {
    // The result arrives through the callback, since the routine may still be running when this
    // returns. The entry must stay alive until its ID has been read.
    StartRoutine(SpawnPlayerCo(playerPrefab, std::move(callback)));
}

engine::Routine PlayerSpawner::SpawnPlayerCo(const PlayerPrefab* playerPrefab, Callback callback) {
    Player* source = playerPrefab ? playerPrefab->playerOb.get() : nullptr;
    engine::Host* host = engine::Host::Current();
    engine::Ref<Player> player;
    if (source && host) {
        engine::GameObject* made = host->Instantiate(*source->gameObject());
        // Gives the copy the template's exact name, whatever name Instantiate chose.
        made->name = source->gameObject()->name;
        player = made->GetComponent<Player>();
    }
    // Covers a missing entry, template, host or Player component alike. The callback is called on
    // every way out, so a caller waiting for it is told of failure by null.
    if (!player) {
        if (callback) callback(nullptr);
        co_return;
    }
    co_await player->SetID(playerPrefab->ID);
    // SetID may suspend, and the player can be destroyed meanwhile, so it is tested again before
    // its name is read.
    if (!player) {
        if (callback) callback(nullptr);
        co_return;
    }
    const std::string& name = player->gameObject()->name;
    if (player->id < 0) {
        QVDebug::Log("Spawned instance of Player '" + name + "' into scene " +
                         SceneNameOf(player->gameObject()) + ".",
                     player.get());
    } else {
        QVDebug::Log("Spawned instance of Player '" + name + "'.", player.get());
    }
    // Listeners run before the callback, so during the event a new player has not yet been made
    // active or given its record by the routines here.
    EventManager::Call_OnPlayerSpawn(player.get());
    if (callback) callback(player.get());
}

// The entry must not be null; both callers check it first. The instance pointer must stay valid
// until the routine ends, as the callback writes through it.
engine::Routine PlayerSpawner::FindOrSpawn(const PlayerPrefab* playerPrefab, Player** instance) {
    *instance = playerPrefab->GetSceneInstance();
    if (*instance) co_return;
    co_await SpawnPlayerCo(playerPrefab, [instance](Player* p) { *instance = p; });
}

// A null result in the callback does not prove that no player exists: when the save system has no
// record for the ID, the instance stays in the scene and may already be active.
engine::Routine PlayerSpawner::SpawnPlayerWithData(const PlayerPrefab* playerPrefab,
                                                   bool makeActivePlayer, Callback callback) {
    Player* found = nullptr;
    if (playerPrefab && playerPrefab->IsValid()) co_await FindOrSpawn(playerPrefab, &found);
    engine::Ref<Player> instance = found;
    if (!instance) {
        if (callback) callback(nullptr);
        co_return;
    }
    if (makeActivePlayer) KickStarter::player(instance.get());
    SaveSystem* save = KickStarter::saveSystem();
    // The entry is read again after the await, so it must outlive the spawning and not just the
    // call.
    PlayerData* record = save ? save->GetPlayerData(playerPrefab->ID) : nullptr;
    if (!record) {
        if (callback) callback(nullptr);
        co_return;
    }
    co_await instance->LoadData(record);
    if (callback) callback(instance.get());
}

engine::Routine PlayerSpawner::SpawnPlayerWithData(const PlayerPrefab* playerPrefab,
                                                   engine::Scene* scene, Callback callback) {
    Player* found = nullptr;
    if (playerPrefab && playerPrefab->IsValid()) co_await FindOrSpawn(playerPrefab, &found);
    engine::Ref<Player> instance = found;
    // The move comes before LoadData, so the record is applied to a player already in its target
    // scene. With a null scene the player stays where it is.
    if (instance && scene) {
        if (engine::Host* host = engine::Host::Current()) {
            host->scenes().MoveGameObjectToScene(instance->gameObject(), scene);
        }
    }
    SaveSystem* save = KickStarter::saveSystem();
    PlayerData* record = instance && save ? save->GetPlayerData(playerPrefab->ID) : nullptr;
    if (record) co_await instance->LoadData(record);
    if (callback) callback(instance.get());
}

void PlayerSpawner::UpdatePlayerPresenceInScene(PlayerData* playerData,
                                                std::function<void()> callback) {
    StartRoutine(UpdatePlayerPresenceInSceneCo(playerData, std::move(callback)));
}

// A null record or an ID without a list entry changes nothing, but the callback still runs.
// Otherwise the record decides: with scene 2 current and a record placing an inactive player in
// scene 4, the player is spawned into scene 4 if that is an open sub-scene, and removed if not.
engine::Routine PlayerSpawner::UpdatePlayerPresenceInSceneCo(PlayerData* playerData,
                                                             std::function<void()> callback) {
    SettingsManager* settings = KickStarter::settingsManager();
    const PlayerPrefab* entry =
        playerData && settings ? settings->GetPlayerPrefab(playerData->playerID) : nullptr;
    if (entry) {
        // Testing for the current player first means it is never removed here, even when its
        // record names another scene.
        if (IsCurrentPlayer(*playerData) || IsInCurrentScene(*playerData)) {
            co_await SpawnPlayerWithData(entry, false);
        } else if (engine::Scene* subScene = OpenSubSceneOf(*playerData)) {
            co_await SpawnPlayerWithData(entry, subScene);
        } else {
            entry->RemoveFromScene();
        }
    }
    if (callback) callback();
}

engine::Routine PlayerSpawner::SpawnPlayerIfFollowingActive(PlayerData* playerData) {
    // Only an inactive player that follows the active one across scenes, and is not already here,
    // is brought along.
    if (!playerData || IsCurrentPlayer(*playerData) || !playerData->followTargetIsPlayer ||
        !playerData->followAcrossScenes || IsInCurrentScene(*playerData)) {
        co_return;
    }
    // The record is changed before the presence update, which reads it to decide whether the
    // player is spawned or removed.
    playerData->ClearPathData();
    playerData->UpdatePosition(SceneChanger::CurrentSceneIndex(),
                               TeleportPlayerStartMethod::BasedOnPrevious, 0);
    co_await UpdatePlayerPresenceInSceneCo(playerData);
}

Player* PlayerSpawner::GetPlayerAsset(const PlayerPrefab* playerPrefab) const {
    return playerPrefab ? playerPrefab->playerOb.get() : nullptr;
}

engine::Routine PlayerSpawner::LoadPlayerHandle(const PlayerPrefab*) {
    // The co_return makes this a coroutine, so callers can await it although there is nothing to
    // load.
    co_return;
}

}  // namespace QV

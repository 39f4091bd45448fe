// Moving players that are not the active one: their records change scene and position, and
// the spawner brings them in or takes them out of the open scenes.

#include "engine/core/GameObject.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/characters/PlayerStart.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Missing settings count as switching not allowed, so callers that get true here may use the
// settings manager without a null check of their own.
bool SwitchingAllowed() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

}  // namespace

// True means the move must stop: the ID belongs to the player being controlled, and the warning
// has been logged. With player 3 active, ID 3 gives true and ID 1 gives false. Without an active
// player no ID matches, so nothing is blocked.
bool SaveSystem::WarnIfActivePlayer(int ID) {
    Player* active = KickStarter::player();
    if (!active || active->ID() != ID) return false;
    QVDebug::LogWarning("Cannot update position of player " + std::to_string(ID) +
                        " because that Player (" + active->ToString() + ") is currently active!");
    return true;
}

bool SaveSystem::OnMoveInactivePlayer(int ID) {
    if (!SwitchingAllowed()) return false;
    if (WarnIfActivePlayer(ID)) return false;
    PlayerData* record = GetPlayerData(ID);
    if (!record) return false;
    // Not null here, since SwitchingAllowed has already returned true on the same settings
    // manager.
    SettingsManager* settings = KickStarter::settingsManager();
    PlayerPrefab* entry = settings->GetPlayerPrefab(ID);
    // Only a player with an instance in the scene has newer state than its record; for the others
    // the record stands as it is.
    if (Player* instance = entry ? entry->GetSceneInstance() : nullptr) instance->SaveData(*record);
    // Must follow the instance's save, so that any path data written by that save is cleared along
    // with the old.
    record->ClearPathData();
    return true;
}

void SaveSystem::MoveInactivePlayerToCurrentScene(
    int ID, TeleportPlayerStartMethod teleportPlayerStartMethod, PlayerStart* newPlayerStart,
    std::function<void()> onComplete) {
    // The routine can outlive this call, so it takes its arguments by value, the callback is moved
    // into it and the start is held as a Ref.
    StartRoutine(MoveInactivePlayerToCurrentSceneCo(ID, teleportPlayerStartMethod, newPlayerStart,
                                                    std::move(onComplete)));
}

engine::Routine SaveSystem::MoveInactivePlayerToCurrentSceneCo(
    int ID, TeleportPlayerStartMethod method, engine::Ref<PlayerStart> newPlayerStart,
    std::function<void()> onComplete) {
    // The active player is not moved: after the warning the move is over.
    if (SwitchingAllowed() && !WarnIfActivePlayer(ID)) {
        if (PlayerData* record = GetPlayerData(ID)) {
            record->ClearPathData();
            // The record is changed before the spawner runs, because the spawner is handed this
            // record to work from.
            record->UpdatePosition(method, newPlayerStart.get());
            if (PlayerSpawner* spawner = KickStarter::playerSpawner()) {
                // Awaited so that onComplete runs only once the spawner has finished with the
                // player.
                co_await spawner->UpdatePlayerPresenceInSceneCo(record);
            }
        }
    }
    if (onComplete) onComplete();
}

void SaveSystem::MoveInactivePlayer(int ID, int newSceneIndex,
                                    TeleportPlayerStartMethod teleportPlayerStartMethod,
                                    int newPlayerStartConstantID,
                                    std::function<void()> onComplete) {
    // The empty name selects the branch that moves by index.
    StartRoutine(MoveInactivePlayerCo(ID, newSceneIndex, {}, teleportPlayerStartMethod,
                                      newPlayerStartConstantID, std::move(onComplete)));
}

void SaveSystem::MoveInactivePlayer(int ID, const std::string& newSceneName,
                                    TeleportPlayerStartMethod teleportPlayerStartMethod,
                                    int newPlayerStartConstantID,
                                    std::function<void()> onComplete) {
    // The -1 goes unread as long as the name is not empty. An empty newSceneName would select the
    // index branch and pass -1 on as the scene index, so callers must give a real name.
    StartRoutine(MoveInactivePlayerCo(ID, -1, newSceneName, teleportPlayerStartMethod,
                                      newPlayerStartConstantID, std::move(onComplete)));
}

// An empty name means the move is by index.
engine::Routine SaveSystem::MoveInactivePlayerCo(int ID, int newSceneIndex,
                                                 std::string newSceneName,
                                                 TeleportPlayerStartMethod method,
                                                 int playerStartID,
                                                 std::function<void()> onComplete) {
    // The active player is not moved: its record would take it out of the scene it plays in
    // at the next load. After the warning the move is over.
    if (SwitchingAllowed() && WarnIfActivePlayer(ID)) {
        // The early return skips the call at the end, so the callback has to run here or a caller
        // waiting on it would never continue.
        if (onComplete) onComplete();
        co_return;
    }
    OnMoveInactivePlayer(ID);
    if (PlayerData* record = GetPlayerData(ID)) {
        if (newSceneName.empty()) {
            record->UpdatePosition(newSceneIndex, method, playerStartID);
        } else {
            record->UpdatePosition(newSceneName, method, playerStartID);
        }
        if (PlayerSpawner* spawner = KickStarter::playerSpawner()) {
            co_await spawner->UpdatePlayerPresenceInSceneCo(record);
        }
    }
    if (onComplete) onComplete();
}

}  // namespace QV

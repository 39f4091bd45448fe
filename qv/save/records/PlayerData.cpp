/*
 * Moves a player's record between scenes and turns a PlayerStart into a stored position, facing
 * angle and camera ID. Each scene change first shifts the current scene into the previous one,
 * because a start based on the previous scene is chosen afterwards. If the target scene is open,
 * the start is resolved at once; otherwise the method and a non-zero marker are stored, and
 * UpdateFromTempPosition resolves them later. Both paths end in UpdatePositionFromPlayerStart,
 * which also clears the pending marker.
 */
#include "qv/save/records/PlayerData.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerStart.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

namespace {

PlayerStart* SceneDefaultStart() {
    SceneSettings* scene = KickStarter::sceneSettings();
    return scene ? scene->defaultPlayerStart.get() : nullptr;
}

PlayerStart* BasedOnPreviousStart(int playerID) {
    SceneSettings* scene = KickStarter::sceneSettings();
    return scene ? scene->GetPlayerStart(playerID) : nullptr;
}

}  // namespace

// Arriving in the scene already recorded changes nothing, otherwise the previous scene would be
// lost. With current 3 and previous 1, arriving in 5 gives current 5 and previous 3, and a second
// call with 5 leaves both as they are.
void PlayerData::UpdateCurrentAndShiftPrevious(int newSceneIndex) {
    if (newSceneIndex == currentScene) return;
    previousScene = currentScene;
    currentScene = newSceneIndex;
}

void PlayerData::UpdateCurrentAndShiftPrevious(const std::string& newSceneName) {
    if (newSceneName == currentSceneName) return;
    previousSceneName = currentSceneName;
    currentSceneName = newSceneName;
}

void PlayerData::UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod method,
                                int playerStartID) {
    UpdateCurrentAndShiftPrevious(newSceneIndex);
    PlaceInScene(newSceneIndex == SceneChanger::CurrentSceneIndex(), method, playerStartID);
}

void PlayerData::UpdatePosition(const std::string& newSceneName, TeleportPlayerStartMethod method,
                                int playerStartID) {
    UpdateCurrentAndShiftPrevious(newSceneName);
    PlaceInScene(newSceneName == SceneChanger::CurrentSceneName(), method, playerStartID);
}

void PlayerData::PlaceInScene(bool isCurrentScene, TeleportPlayerStartMethod method,
                              int playerStartID) {
    // Any older pending start is dropped first, so it cannot override this placement later, even
    // when no start is found below.
    tempPlayerStart = 0;
    if (!isCurrentScene) {
        tempTeleportPlayerStartMethod = method;
        // Zero means nothing is pending, so the methods that need no ID store -1 to get past the
        // early return in UpdateFromTempPosition. EnteredHere with ID 42 stores 42; with ID 0 it
        // leaves nothing pending.
        tempPlayerStart = method == TeleportPlayerStartMethod::EnteredHere ? playerStartID : -1;
        return;
    }
    PlayerStart* start = nullptr;
    switch (method) {
        case TeleportPlayerStartMethod::SceneDefault:
            start = SceneDefaultStart();
            break;
        case TeleportPlayerStartMethod::BasedOnPrevious:
            start = BasedOnPreviousStart(playerID);
            break;
        case TeleportPlayerStartMethod::EnteredHere:
            start =
                playerStartID != 0 ? ConstantID::GetComponent<PlayerStart>(playerStartID) : nullptr;
            break;
    }
    if (start) {
        UpdatePositionFromPlayerStart(start);
    } else if (method == TeleportPlayerStartMethod::EnteredHere && playerStartID != 0) {
        QVDebug::LogWarning(
            "Cannot find PlayerStart with Constant ID = " + std::to_string(playerStartID) +
            " for Player ID = " + std::to_string(playerID) + " in the current scene.");
    } else {
        QVDebug::LogWarning("Cannot find suitable PlayerStart for Player ID = " +
                            std::to_string(playerID) + " in the current scene");
    }
}

void PlayerData::CopyPosition(const PlayerData& playerData) {
    // The index and the name are shifted separately, each with its own equality check, so both
    // must be passed on to keep the two pairs in step.
    UpdateCurrentAndShiftPrevious(playerData.currentScene);
    UpdateCurrentAndShiftPrevious(playerData.currentSceneName);
    tempPlayerStart = 0;
    playerLocX = playerData.playerLocX;
    playerLocY = playerData.playerLocY;
    playerLocZ = playerData.playerLocZ;
    playerRotY = playerData.playerRotY;
    gameCamera = 0;
}

// The passed start is used only for EnteredHere; the other two methods look up their own and
// ignore it. If the result is null, the scene fields have still moved and the pending start is
// gone, but the position and camera stay as they were.
void PlayerData::UpdatePosition(TeleportPlayerStartMethod method, PlayerStart* playerStart) {
    UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneIndex());
    UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneName());
    tempPlayerStart = 0;
    PlayerStart* start = playerStart;
    if (method == TeleportPlayerStartMethod::BasedOnPrevious)
        start = BasedOnPreviousStart(playerID);
    if (method == TeleportPlayerStartMethod::SceneDefault) start = SceneDefaultStart();
    UpdatePositionFromPlayerStart(start);
}

void PlayerData::UpdatePositionFromPlayerStart(PlayerStart* playerStart) {
    // Returning before any write keeps the old position, and also leaves a pending start pending.
    if (!playerStart) return;
    tempPlayerStart = 0;
    const engine::Vector3 position = playerStart->Position();
    playerLocX = position.x;
    playerLocY = position.y;
    playerLocZ = position.z;
    playerRotY = playerStart->ForwardAngle();
    // Cleared before the search, so each early return below leaves no camera recorded instead of
    // one that belongs to the old place.
    gameCamera = 0;
    _Camera* camera = playerStart->cameraOnStart.get();
    if (!camera) {
        // A start without its own camera borrows the one of the scene's default start.
        PlayerStart* fallback = SceneDefaultStart();
        camera = fallback ? fallback->cameraOnStart.get() : nullptr;
    }
    if (!camera) {
        QVDebug::LogWarning("Cannot set Player ID = " + std::to_string(playerID) +
                            "'s active camera because PlayerStart " +
                            playerStart->gameObject()->name +
                            " has no Camera On Start with a ConstantID component.");
        return;
    }
    // Only a constant ID can be stored in the record, so a camera without that component cannot be
    // recorded.
    const ConstantID* id = camera->GetComponent<ConstantID>();
    if (!id) {
        QVDebug::LogWarning("Cannot set Player ID = " + std::to_string(playerID) +
                            "'s active camera because " + camera->gameObject()->name +
                            " has no ConstantID component.");
        return;
    }
    gameCamera = id->constantID;
}

void PlayerData::UpdateFromTempPosition(Player* sceneInstance) {
    if (tempPlayerStart == 0) return;
    PlayerStart* start = nullptr;
    switch (tempTeleportPlayerStartMethod) {
        case TeleportPlayerStartMethod::EnteredHere: {
            // The start is looked for in the player's own scene, unless the player lives across
            // scene loads.
            engine::Scene* scene = sceneInstance ? sceneInstance->gameObject()->scene() : nullptr;
            // A persistent player's own scene is not the one that holds the starts, so the search
            // moves to the current scene.
            if (!scene || scene->IsPersistent()) scene = SceneChanger::CurrentScene();
            start = ConstantID::GetComponent<PlayerStart>(tempPlayerStart, scene);
            break;
        }
        case TeleportPlayerStartMethod::BasedOnPrevious:
            start = BasedOnPreviousStart(playerID);
            break;
        case TeleportPlayerStartMethod::SceneDefault:
            start = SceneDefaultStart();
            break;
    }
    // When no start was found this does nothing and tempPlayerStart stays non-zero, so a later
    // call tries again.
    UpdatePositionFromPlayerStart(start);
}

// Forgets the path text and both active path IDs; the target and previous node numbers, the
// locked-path flags and the running flag are left alone.
void PlayerData::ClearPathData() {
    playerPathData.clear();
    playerActivePath = 0;
    lastPlayerActivePath = 0;
}

engine::Quaternion PlayerData::PlayerRotation() const {
    // The stored angle is in degrees and glm::angleAxis takes radians; the turn is about the Y
    // axis only.
    return glm::angleAxis(glm::radians(playerRotY), engine::Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace QV

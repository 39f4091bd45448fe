#pragma once
// One player's save record. Only the fields of the owners built so far are here, in the
// order of the serialised record.

#include <optional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace QV {

class Player;
class PlayerStart;

// How a player start is chosen when a player's scene opens.
enum class TeleportPlayerStartMethod { SceneDefault = 0, BasedOnPrevious = 1, EnteredHere = 2 };
QV_ENUM_TABLE(TeleportPlayerStartMethod, {TeleportPlayerStartMethod::SceneDefault, "SceneDefault"},
              {TeleportPlayerStartMethod::BasedOnPrevious, "BasedOnPrevious"},
              {TeleportPlayerStartMethod::EnteredHere, "EnteredHere"})

class PlayerData {
public:
    int playerID = 0;
    // The scene the player is in; -1 and "" until there is one.
    int currentScene = -1;
    std::string currentSceneName;
    // The scene the player was in before its current one; -1 and "" until there is one.
    int previousScene = -1;
    std::string previousSceneName;

    // Where it stands and faces (degrees about the vertical), and its speeds.
    float playerLocX = 0.0f;
    float playerLocY = 0.0f;
    float playerLocZ = 0.0f;
    float playerRotY = 0.0f;
    float playerWalkSpeed = 0.0f;
    float playerRunSpeed = 0.0f;
    // The animation engine's animation names.
    std::string playerIdleAnim;
    std::string playerWalkAnim;
    std::string playerTalkAnim;
    std::string playerRunAnim;
    // Asset IDs of the walk and run sounds and the portrait.
    std::string playerWalkSound;
    std::string playerRunSound;
    std::string playerPortraitGraphic;
    std::string playerSpeechLabel;
    int playerDisplayLineID = 0;

    // The path being walked: its own route as text, or a scene path by constant ID.
    int playerTargetNode = 0;
    int playerPrevNode = 0;
    std::string playerPathData;
    bool playerIsRunning = false;
    bool playerLockedPath = false;
    bool playerLockedPathReversing = false;
    int playerLockedPathType = 0;
    int playerActivePath = 0;
    bool playerPathAffectY = false;
    int lastPlayerTargetNode = 0;
    int lastPlayerPrevNode = 0;
    int lastPlayerActivePath = 0;

    // Movement locks.
    bool playerUpLock = false;
    bool playerDownLock = false;
    bool playerLeftlock = false;
    bool playerRightLock = false;
    int playerRunLock = 0;
    bool playerFreeAimLock = false;
    bool playerIgnoreGravity = false;

    // Sprite locks.
    bool playerLockDirection = false;
    std::string playerSpriteDirection;
    bool playerLockScale = false;
    float playerSpriteScale = 0.0f;
    bool playerLockSorting = false;
    int playerSortingOrder = 0;
    std::string playerSortingLayer;

    // The player's inventory save text.
    std::string inventoryData;

    bool inCustomCharState = false;
    bool playerLockHotspotHeadTurning = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0.0f;
    float headTargetY = 0.0f;
    float headTargetZ = 0.0f;

    // The constant ID of the active game camera.
    int gameCamera = 0;

    bool followSortingMap = false;
    int customSortingMapID = 0;

    // Following another character (0: the active player).
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0.0f;
    float followDistance = 0.0f;
    float followDistanceMax = 0.0f;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool followAcrossScenes = false;

    std::optional<std::string> leftHandIKState;
    std::optional<std::string> rightHandIKState;
    std::optional<std::string> spriteDirectionData;
    int leftHandSceneItemConstantID = 0;
    int rightHandSceneItemConstantID = 0;

    // A player start to apply when the player's scene opens: its constant ID (-1: chosen by
    // the method), 0 for none.
    int tempPlayerStart = 0;
    TeleportPlayerStartMethod tempTeleportPlayerStartMethod =
        TeleportPlayerStartMethod::SceneDefault;

    // Moves the current scene to the previous one when the scene changes.
    void UpdateCurrentAndShiftPrevious(int newSceneIndex);
    void UpdateCurrentAndShiftPrevious(const std::string& newSceneName);
    // Puts the record in a scene, at a start found there now (when it is the current scene)
    // or when that scene opens.
    void UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod,
                        int playerStartID);
    void UpdatePosition(const std::string& newSceneName,
                        TeleportPlayerStartMethod teleportPlayerStartMethod, int playerStartID);
    // Puts the record in the current scene, at a start chosen by the method.
    void UpdatePosition(TeleportPlayerStartMethod teleportPlayerStartMethod,
                        PlayerStart* playerStart);
    void UpdatePositionFromPlayerStart(PlayerStart* playerStart);
    // Applies a pending start once the player's scene is open.
    void UpdateFromTempPosition(Player* sceneInstance);
    void ClearPathData();

    engine::Vector3 PlayerPosition() const;
    engine::Quaternion PlayerRotation() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID);
        QV_FIELD(currentScene);
        QV_FIELD(currentSceneName);
        QV_FIELD(previousScene);
        QV_FIELD(previousSceneName);
        QV_FIELD(playerLocX);
        QV_FIELD(playerLocY);
        QV_FIELD(playerLocZ);
        QV_FIELD(playerRotY);
        QV_FIELD(playerWalkSpeed);
        QV_FIELD(playerRunSpeed);
        QV_FIELD(playerIdleAnim);
        QV_FIELD(playerWalkAnim);
        QV_FIELD(playerTalkAnim);
        QV_FIELD(playerRunAnim);
        QV_FIELD(playerWalkSound);
        QV_FIELD(playerRunSound);
        QV_FIELD(playerPortraitGraphic);
        QV_FIELD(playerSpeechLabel);
        QV_FIELD(playerDisplayLineID);
        QV_FIELD(playerTargetNode);
        QV_FIELD(playerPrevNode);
        QV_FIELD(playerPathData);
        QV_FIELD(playerIsRunning);
        QV_FIELD(playerLockedPath);
        QV_FIELD(playerLockedPathReversing);
        QV_FIELD(playerLockedPathType);
        QV_FIELD(playerActivePath);
        QV_FIELD(playerPathAffectY);
        QV_FIELD(lastPlayerTargetNode);
        QV_FIELD(lastPlayerPrevNode);
        QV_FIELD(lastPlayerActivePath);
        QV_FIELD(playerUpLock);
        QV_FIELD(playerDownLock);
        QV_FIELD(playerLeftlock);
        QV_FIELD(playerRightLock);
        QV_FIELD(playerRunLock);
        QV_FIELD(playerFreeAimLock);
        QV_FIELD(playerIgnoreGravity);
        QV_FIELD(playerLockDirection);
        QV_FIELD(playerSpriteDirection);
        QV_FIELD(playerLockScale);
        QV_FIELD(playerSpriteScale);
        QV_FIELD(playerLockSorting);
        QV_FIELD(playerSortingOrder);
        QV_FIELD(playerSortingLayer);
        QV_FIELD(inventoryData);
        QV_FIELD(inCustomCharState);
        QV_FIELD(playerLockHotspotHeadTurning);
        QV_FIELD(isHeadTurning);
        QV_FIELD(headTargetID);
        QV_FIELD(headTargetX);
        QV_FIELD(headTargetY);
        QV_FIELD(headTargetZ);
        QV_FIELD(gameCamera);
        QV_FIELD(followSortingMap);
        QV_FIELD(customSortingMapID);
        QV_FIELD(followTargetID);
        QV_FIELD(followTargetIsPlayer);
        QV_FIELD(followFrequency);
        QV_FIELD(followDistance);
        QV_FIELD(followDistanceMax);
        QV_FIELD(followFaceWhenIdle);
        QV_FIELD(followRandomDirection);
        QV_FIELD(followAcrossScenes);
        QV_FIELD(leftHandIKState);
        QV_FIELD(rightHandIKState);
        QV_FIELD(spriteDirectionData);
        QV_FIELD(leftHandSceneItemConstantID);
        QV_FIELD(rightHandSceneItemConstantID);
        QV_FIELD(tempPlayerStart);
        QV_FIELD(tempTeleportPlayerStartMethod);
    }

private:
    // The scene-changing forms after their shift: a start now, or a pending one.
    void PlaceInScene(bool isCurrentScene, TeleportPlayerStartMethod method, int playerStartID);
};

}  // namespace QV

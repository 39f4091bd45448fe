/*
 * Holds one player's state as plain values, with objects named by integer IDs instead of pointers,
 * so the record can be stored and outlive the scene it describes. The placement methods keep the
 * scene pair, the position, the camera and the pending start consistent with each other. A change
 * to a scene that is not open leaves its start pending in tempPlayerStart, and
 * UpdateFromTempPosition must be called once that scene is open to turn it into coordinates.
 * Reflect hands the stored fields to a visitor in a fixed order.
 */
#pragma once
// One player's save record, one per player that has been seen. The fields are in the order of
// the serialised record. A new record has no current or previous scene (-1), empty texts
// (not null, apart from the hand-IK and sprite-direction texts) and no remembered components.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/save/records/ScriptData.h"
#include "qv/save/records/TeleportPlayerStartMethod.h"

namespace QV {

// Forward declarations are enough here, since both types appear only as pointers in the method
// signatures.
class Player;
class PlayerStart;

// The fields are public and unchecked. Change the scene, position and pending-start fields through
// the methods where possible, because assigning one directly does not shift the previous scene,
// drop a pending start or reset the camera.
class PlayerData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.PlayerData";

    // Also the key by which the scene settings are asked for this player's start when the method
    // is BasedOnPrevious.
    int playerID = 0;
    // The first arrival shifts the -1 along: entering scene 4 gives current 4 and previous -1, so
    // the previous scene still reads as none.
    int currentScene = -1;
    // Shifted apart from the index, by the overload that takes a name; an update by index alone
    // leaves both name fields unchanged.
    std::string currentSceneName;
    int previousScene = -1;
    std::string previousSceneName;
    std::string openSubScenes;
    std::string openSubSceneNames;
    // Until a start, a copied record or outside code sets them, the coordinates are the origin,
    // which cannot be told apart from a real position there.
    float playerLocX = 0.0f;
    float playerLocY = 0.0f;
    float playerLocZ = 0.0f;
    // Facing in degrees about the Y axis, taken from the start's ForwardAngle; PlayerRotation
    // turns it into a quaternion.
    float playerRotY = 0.0f;
    float playerWalkSpeed = 0.0f;
    float playerRunSpeed = 0.0f;
    std::string playerIdleAnim;
    std::string playerWalkAnim;
    std::string playerTalkAnim;
    std::string playerRunAnim;
    std::string playerWalkSound;
    std::string playerRunSound;
    std::string playerPortraitGraphic;
    std::string playerSpeechLabel;
    int playerDisplayLineID = 0;
    int playerTargetNode = 0;
    int playerPrevNode = 0;
    // Emptied by ClearPathData together with playerActivePath and lastPlayerActivePath, so that no
    // path text remains without its IDs.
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
    bool playerUpLock = false;
    bool playerDownLock = false;
    // The lower-case "l" is part of the name and is repeated in Reflect, so a rename has to change
    // both places.
    bool playerLeftlock = false;
    bool playerRightLock = false;
    int playerRunLock = 0;
    bool playerFreeAimLock = false;
    bool playerIgnoreGravity = false;
    bool playerLockDirection = false;
    std::string playerSpriteDirection;
    bool playerLockScale = false;
    float playerSpriteScale = 0.0f;
    bool playerLockSorting = false;
    int playerSortingOrder = 0;
    std::string playerSortingLayer;
    std::string inventoryData;
    bool inCustomCharState = false;
    bool playerLockHotspotHeadTurning = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0.0f;
    float headTargetY = 0.0f;
    float headTargetZ = 0.0f;
    // Constant ID of the camera to use. It is 0 after CopyPosition, and after placement at a start
    // for which no camera with a ConstantID was found.
    int gameCamera = 0;
    int lastNavCamera = 0;
    int lastNavCamera2 = 0;
    float mainCameraLocX = 0.0f;
    float mainCameraLocY = 0.0f;
    float mainCameraLocZ = 0.0f;
    float mainCameraRotX = 0.0f;
    float mainCameraRotY = 0.0f;
    float mainCameraRotZ = 0.0f;
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    bool splitIsVertical = false;
    int splitCameraID = 0;
    float splitAmountMain = 0.0f;
    float splitAmountOther = 0.0f;
    float shakeIntensity = 0.0f;
    float shakeDuration = 0.0f;
    int shakeEffect = 0;
    float overlayRectX = 0.0f;
    float overlayRectY = 0.0f;
    float overlayRectWidth = 0.0f;
    float overlayRectHeight = 0.0f;
    bool followSortingMap = false;
    int customSortingMapID = 0;
    // The open document's ID (-1: none), the collected documents and the player's objectives.
    int activeDocumentID = -1;
    std::string collectedDocumentData;
    std::string lastOpenDocumentPagesData;
    std::string playerObjectivesData;
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0.0f;
    float followDistance = 0.0f;
    float followDistanceMax = 0.0f;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool followAcrossScenes = false;
    // These three can be null as well as empty, unlike the other texts here, so test for a value
    // before reading them.
    std::optional<std::string> leftHandIKState;
    std::optional<std::string> rightHandIKState;
    std::optional<std::string> spriteDirectionData;
    int leftHandSceneItemConstantID = 0;
    int rightHandSceneItemConstantID = 0;
    std::vector<ScriptData> playerScriptData;
    // Doubles as flag and ID: 0 means no start is pending, -1 means one is pending that the method
    // alone will find, and any other value is the constant ID of the start to look for.
    int tempPlayerStart = 0;
    // Has meaning only while tempPlayerStart is not 0; it is not reset when the pending start is
    // cleared.
    TeleportPlayerStartMethod tempTeleportPlayerStartMethod =
        TeleportPlayerStartMethod::SceneDefault;

    // Moves the current scene into the previous one when the player arrives elsewhere.
    void UpdateCurrentAndShiftPrevious(int newSceneIndex);
    // Works on the name pair only. Call the index form as well when both are known, as
    // CopyPosition does.
    void UpdateCurrentAndShiftPrevious(const std::string& newSceneName);
    // Puts the record in a scene, at a start found there now (when it is the current scene)
    // or when that scene opens.
    void UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod,
                        int playerStartID);
    // Whether the scene is open is decided by comparing this name with the current scene's name,
    // so it must be spelled in the same way.
    void UpdatePosition(const std::string& newSceneName,
                        TeleportPlayerStartMethod teleportPlayerStartMethod, int playerStartID);
    // Puts the record in the current scene, at a start chosen by the method.
    void UpdatePosition(TeleportPlayerStartMethod teleportPlayerStartMethod,
                        PlayerStart* playerStart);
    // Does nothing for a null start. Otherwise it overwrites position and angle, clears the
    // pending start and looks for a camera, logging a warning when none can be recorded.
    void UpdatePositionFromPlayerStart(PlayerStart* playerStart);
    // Takes another record's scene and position; the camera is left to be chosen again.
    void CopyPosition(const PlayerData& playerData);
    // Applies a pending start once the player's scene is open.
    void UpdateFromTempPosition(Player* sceneInstance);
    // Call it when the stored path no longer applies; the placement methods do not do so
    // themselves.
    void ClearPathData();
    engine::Vector3 PlayerPosition() const { return {playerLocX, playerLocY, playerLocZ}; }
    // Built from playerRotY at each call, so it follows direct changes to that field.
    engine::Quaternion PlayerRotation() const;

    // Visits the fields in the order of their declaration, which is also the stored order. A new
    // field has to be added in both places at the same position, and moving a line here changes
    // the order in which a visitor meets the values.
    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID);
        // Index and name are both stored, because a scene can be identified by either one.
        QV_FIELD(currentScene);
        QV_FIELD(currentSceneName);
        QV_FIELD(previousScene);
        QV_FIELD(previousSceneName);
        QV_FIELD(openSubScenes);
        QV_FIELD(openSubSceneNames);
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
        // Stored as an ID, so the camera has to be looked up again in the open scene after
        // loading.
        QV_FIELD(gameCamera);
        QV_FIELD(lastNavCamera);
        QV_FIELD(lastNavCamera2);
        QV_FIELD(mainCameraLocX);
        QV_FIELD(mainCameraLocY);
        QV_FIELD(mainCameraLocZ);
        QV_FIELD(mainCameraRotX);
        QV_FIELD(mainCameraRotY);
        QV_FIELD(mainCameraRotZ);
        QV_FIELD(isSplitScreen);
        QV_FIELD(isTopLeftSplit);
        QV_FIELD(splitIsVertical);
        QV_FIELD(splitCameraID);
        QV_FIELD(splitAmountMain);
        QV_FIELD(splitAmountOther);
        QV_FIELD(shakeIntensity);
        QV_FIELD(shakeDuration);
        QV_FIELD(shakeEffect);
        QV_FIELD(overlayRectX);
        QV_FIELD(overlayRectY);
        QV_FIELD(overlayRectWidth);
        QV_FIELD(overlayRectHeight);
        QV_FIELD(followSortingMap);
        QV_FIELD(customSortingMapID);
        QV_FIELD(activeDocumentID);
        QV_FIELD(collectedDocumentData);
        QV_FIELD(lastOpenDocumentPagesData);
        QV_FIELD(playerObjectivesData);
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
        QV_FIELD(playerScriptData);
        // The pending start is part of the record together with its method, so a save made before
        // the player's scene has opened still knows where to place the player.
        QV_FIELD(tempPlayerStart);
        QV_FIELD(tempTeleportPlayerStartMethod);
    }

private:
    // The scene-changing forms after their shift: a start now, or a pending one.
    void PlaceInScene(bool isCurrentScene, TeleportPlayerStartMethod method, int playerStartID);
};

}  // namespace QV

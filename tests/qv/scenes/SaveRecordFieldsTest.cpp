#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qv/save/MainData.h"
#include "qv/save/PlayerData.h"

namespace QV {
namespace {

// Collects field names in the order a record lists them, which is the serialised order.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
    template <class B>
    void Base(B&) {}
};

template <class R>
std::vector<std::string> NamesOf() {
    R record;
    FieldNames visitor;
    record.Reflect(visitor);
    return visitor.names;
}

// The scene, variable, timer and inventory fields sit where the full records place them, among the
// fields other owners already write.
TEST(SaveRecordFields, MainDataKeepsTheRecordOrder) {
    EXPECT_EQ(NamesOf<MainData>(),
              (std::vector<std::string>{"previousSceneIndex", "previousSceneName",
                                        "runtimeVariablesData", "customTokenData",
                                        "selectedInventoryID", "isGivingItem", "cursorIsOff",
                                        "inputIsOff", "interactionIsOff", "menuIsOff",
                                        "movementIsOff", "cameraIsOff", "triggerIsOff",
                                        "playerIsOff", "timersData", "spokenLinesData",
                                        "globalObjectivesData"}));
}

// Every field of the player record, in the serialised order; the record holds those of the
// owners built so far, in this order.
// clang-format off
const std::vector<std::string> kPlayerDataOrder = {
    "playerID", "currentScene", "currentSceneName", "previousScene", "previousSceneName",
    "openSubScenes", "openSubSceneNames", "playerLocX", "playerLocY", "playerLocZ",
    "playerRotY", "playerWalkSpeed", "playerRunSpeed", "playerIdleAnim", "playerWalkAnim",
    "playerTalkAnim", "playerRunAnim", "playerWalkSound", "playerRunSound",
    "playerPortraitGraphic", "playerSpeechLabel", "playerDisplayLineID", "playerTargetNode",
    "playerPrevNode", "playerPathData", "playerIsRunning", "playerLockedPath",
    "playerLockedPathReversing", "playerLockedPathType", "playerActivePath",
    "playerPathAffectY", "lastPlayerTargetNode", "lastPlayerPrevNode", "lastPlayerActivePath",
    "playerUpLock", "playerDownLock", "playerLeftlock", "playerRightLock", "playerRunLock",
    "playerFreeAimLock", "playerIgnoreGravity", "playerLockDirection", "playerSpriteDirection",
    "playerLockScale", "playerSpriteScale", "playerLockSorting", "playerSortingOrder",
    "playerSortingLayer", "inventoryData", "inCustomCharState", "playerLockHotspotHeadTurning",
    "isHeadTurning", "headTargetID", "headTargetX", "headTargetY", "headTargetZ", "gameCamera",
    "lastNavCamera", "lastNavCamera2", "mainCameraLocX", "mainCameraLocY", "mainCameraLocZ",
    "mainCameraRotX", "mainCameraRotY", "mainCameraRotZ", "isSplitScreen", "isTopLeftSplit",
    "splitIsVertical", "splitCameraID", "splitAmountMain", "splitAmountOther", "shakeIntensity",
    "shakeDuration", "shakeEffect", "overlayRectX", "overlayRectY", "overlayRectWidth",
    "overlayRectHeight", "followSortingMap", "customSortingMapID", "activeDocumentID",
    "collectedDocumentData", "lastOpenDocumentPagesData", "playerObjectivesData",
    "followTargetID", "followTargetIsPlayer", "followFrequency", "followDistance",
    "followDistanceMax", "followFaceWhenIdle", "followRandomDirection", "followAcrossScenes",
    "leftHandIKState", "rightHandIKState", "spriteDirectionData", "leftHandSceneItemConstantID",
    "rightHandSceneItemConstantID", "playerScriptData", "tempPlayerStart",
    "tempTeleportPlayerStartMethod"};
// clang-format on

TEST(SaveRecordFields, PlayerDataKeepsTheRecordOrderAndStartsWithNoScenes) {
    const std::vector<std::string> names = NamesOf<PlayerData>();
    size_t at = 0;
    for (const std::string& name : names) {
        while (at < kPlayerDataOrder.size() && kPlayerDataOrder[at] != name) ++at;
        ASSERT_LT(at, kPlayerDataOrder.size()) << name << " is out of order or unknown";
        ++at;
    }
    for (const char* name : {"playerID", "previousScene", "previousSceneName", "inventoryData",
                             "playerLeftlock", "playerPathData", "tempPlayerStart"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    const PlayerData fresh;
    EXPECT_EQ(fresh.currentScene, -1);
    EXPECT_EQ(fresh.previousScene, -1);
    EXPECT_EQ(fresh.currentSceneName, "");
    EXPECT_EQ(fresh.previousSceneName, "");
    EXPECT_EQ(fresh.playerPathData, "");
    EXPECT_FALSE(fresh.leftHandIKState.has_value()) << "the IK texts start as none";
    EXPECT_EQ(fresh.tempTeleportPlayerStartMethod, TeleportPlayerStartMethod::SceneDefault);
}

}  // namespace
}  // namespace QV

/*
 * Pins down how save records are laid out, what a new record contains, and how two record
 * operations behave. For the layout, NamesOf creates a record and passes a FieldNames visitor to
 * its Reflect method, which calls the visitor back with field names that are joined into one
 * string. Comparing that string with a literal catches a field that is added, removed, renamed or
 * moved. The remaining checks work directly on new records, so the tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv/save/SingleLevelData.h"
#include "qv/save/records/MainData.h"
#include "qv/save/records/PlayerData.h"
#include "qv/save/records/SaveData.h"

namespace QV {
namespace {

// Collects field names in the order a record lists them, which is the serialised order.
struct FieldNames {
    std::string names;
    // The value's type is a template parameter so that one visitor accepts fields of different
    // types; the value itself is ignored.
    template <class T>
    void operator()(const char* name, T&) {
        // The separator goes before every name except the first, so "a" then "b" gives "a b" with
        // no trailing space to upset the comparison.
        if (!names.empty()) names += ' ';
        names += name;
    }
    // Contributes nothing to the list, so fields that a record reports through a base here are
    // absent from the expected strings.
    template <class B>
    void Base(B&) {}
};

// R needs a default constructor and a Reflect method that accepts this visitor.
template <class R>
std::string NamesOf() {
    R record;
    FieldNames visitor;
    record.Reflect(visitor);
    return visitor.names;
}

TEST(SaveRecordFields, MainDataKeepsTheRecordOrderAndStartsEmpty) {
    // The compiler joins adjacent literals, so each piece but the last must end in a space or two
    // names would run together.
    EXPECT_EQ(NamesOf<MainData>(),
        "currentPlayerID timeScale previousSceneIndex previousSceneName runtimeVariablesData "
        "customTokenData menuLockData menuVisibilityData menuElementVisibilityData "
        "menuJournalData activeArrows activeConversation selectedInventoryID isGivingItem "
        "cursorIsOff inputIsOff interactionIsOff menuIsOff movementIsOff cameraIsOff "
        "triggerIsOff playerIsOff canKeyboardControlMenusDuringGameplay toggleCursorState "
        "musicQueueData lastMusicQueueData musicTimeSamples lastMusicTimeSamples "
        "oldMusicTimeSamples ambienceQueueData lastAmbienceQueueData ambienceTimeSamples "
        "lastAmbienceTimeSamples oldAmbienceTimeSamples movementMethod activeAssetLists "
        "activeInputsData timersData spokenLinesData globalObjectivesData persistentScriptData");
    const SaveData fresh;
    EXPECT_EQ(fresh.mainData.currentPlayerID, 0);
    // An optional without a value is distinct from one that holds an empty value, so has_value is
    // tested rather than the contents.
    EXPECT_FALSE(fresh.mainData.menuLockData.has_value());
    EXPECT_FALSE(fresh.mainData.globalObjectivesData.has_value());
    EXPECT_FALSE(fresh.mainData.persistentScriptData.has_value());
    EXPECT_TRUE(fresh.playerData.empty());
}

TEST(SaveRecordFields, PlayerDataKeepsTheRecordOrderAndStartsWithNoScene) {
    // Spelling and case count too: playerLeftlock has a small l, unlike playerRightLock, and must
    // match the record exactly.
    EXPECT_EQ(NamesOf<PlayerData>(),
        "playerID currentScene currentSceneName previousScene previousSceneName openSubScenes "
        "openSubSceneNames playerLocX playerLocY playerLocZ playerRotY playerWalkSpeed "
        "playerRunSpeed playerIdleAnim playerWalkAnim playerTalkAnim playerRunAnim "
        "playerWalkSound playerRunSound playerPortraitGraphic playerSpeechLabel "
        "playerDisplayLineID playerTargetNode playerPrevNode playerPathData playerIsRunning "
        "playerLockedPath playerLockedPathReversing playerLockedPathType playerActivePath "
        "playerPathAffectY lastPlayerTargetNode lastPlayerPrevNode lastPlayerActivePath "
        "playerUpLock playerDownLock playerLeftlock playerRightLock playerRunLock "
        "playerFreeAimLock playerIgnoreGravity playerLockDirection playerSpriteDirection "
        "playerLockScale playerSpriteScale playerLockSorting playerSortingOrder "
        "playerSortingLayer inventoryData inCustomCharState playerLockHotspotHeadTurning "
        "isHeadTurning headTargetID headTargetX headTargetY headTargetZ gameCamera "
        "lastNavCamera lastNavCamera2 mainCameraLocX mainCameraLocY mainCameraLocZ "
        "mainCameraRotX mainCameraRotY mainCameraRotZ isSplitScreen isTopLeftSplit "
        "splitIsVertical splitCameraID splitAmountMain splitAmountOther shakeIntensity "
        "shakeDuration shakeEffect overlayRectX overlayRectY overlayRectWidth overlayRectHeight "
        "followSortingMap customSortingMapID activeDocumentID collectedDocumentData "
        "lastOpenDocumentPagesData playerObjectivesData followTargetID followTargetIsPlayer "
        "followFrequency followDistance followDistanceMax followFaceWhenIdle "
        "followRandomDirection followAcrossScenes leftHandIKState rightHandIKState "
        "spriteDirectionData leftHandSceneItemConstantID rightHandSceneItemConstantID "
        "playerScriptData tempPlayerStart tempTeleportPlayerStartMethod");
    const PlayerData fresh;
    // -1 stands for no scene because 0 is usable as an index, as the shift test below shows.
    EXPECT_EQ(fresh.currentScene, -1);
    EXPECT_EQ(fresh.previousScene, -1);
    EXPECT_EQ(fresh.activeDocumentID, -1);
    EXPECT_EQ(fresh.previousSceneName, "");
    EXPECT_EQ(fresh.currentSceneName, "");
    EXPECT_EQ(fresh.playerPathData, "");
    EXPECT_EQ(fresh.activeDocumentID, -1);
    EXPECT_FALSE(fresh.leftHandIKState.has_value());
    EXPECT_EQ(fresh.tempTeleportPlayerStartMethod, TeleportPlayerStartMethod::SceneDefault);
    EXPECT_FALSE(fresh.spriteDirectionData.has_value());
    EXPECT_TRUE(fresh.playerScriptData.empty());
}

TEST(SaveRecordFields, PlayerRecordsShiftTheirScenesOnlyWhenTheyChange) {
    PlayerData record;
    record.UpdateCurrentAndShiftPrevious(2);
    // Repeating the current scene must change nothing; a second shift would copy 2 into
    // previousScene, which is expected to stay -1.
    record.UpdateCurrentAndShiftPrevious(2);
    // The string overload works on the pair of names and leaves the pair of indices alone.
    record.UpdateCurrentAndShiftPrevious(std::string("Cellar"));
    EXPECT_EQ(record.currentScene, 2);
    EXPECT_EQ(record.previousScene, -1);
    // 0 differs from the current 2, so it counts as a real change and 2 moves into previousScene.
    record.UpdateCurrentAndShiftPrevious(0);
    EXPECT_EQ(record.previousScene, 2);
    EXPECT_EQ(record.currentSceneName, "Cellar");
    // The name was set only once, so its previous value is still the initial empty string,
    // whatever the index calls did.
    EXPECT_EQ(record.previousSceneName, "");
}

TEST(SaveRecordFields, SceneRecordsDropEveryRecordOfAnObject) {
    SingleLevelData level;
    // ID 4 sits on both sides of 5, so a removal that stopped at the first match, or skipped an
    // element after erasing, would fail.
    level.allScriptData = {ScriptData(4, "a"), ScriptData(5, "b"), ScriptData(4, "c")};
    level.allTransformData.resize(3);
    level.allTransformData[0].objectID = 4;
    level.allTransformData[2].objectID = 4;
    level.RemoveDataForID(4);
    ASSERT_EQ(level.allScriptData.size(), 1u);
    EXPECT_EQ(level.allScriptData[0].objectID, 5);
    // Of the three transforms, the first and last carry ID 4, which leaves only the middle one
    // with its default ID. One call therefore has to clean both lists.
    EXPECT_EQ(level.allTransformData.size(), 1u);
    EXPECT_FALSE(SingleLevelData().allSceneItemSpawnData.has_value());
}

}  // namespace
}  // namespace QV

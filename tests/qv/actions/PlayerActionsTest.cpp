// The player kinds with two switching players: Ann (ID 0) starts in scene S0, Bo (ID 1) in
// S1. Constraining, switching to the player already active or to one in an unopened scene,
// moving the inactive player's record, and the portrait and name an absent player keeps.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "qv/actionlists/JsonAction.h"
#include "qv/actions/character/ActionCharPortrait.h"
#include "qv/actions/character/ActionCharRename.h"
#include "qv/actions/player/ActionPlayerCheck.h"
#include "qv/actions/player/ActionPlayerLock.h"
#include "qv/actions/player/ActionPlayerSwitch.h"
#include "qv/actions/player/ActionPlayerTeleportInactive.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "tests/qv/variables/FrameworkFixture.h"

namespace QV {
namespace {

// Drives the player actions in a game with two switchable players and checks the live player, the
// save system's record of the absent one, and the log. SetUp writes the players and three scenes,
// opens the first and steps until Ann exists, then clears the log. Tests call Begin, which
// assigns, upgrades and runs an action, and repeat Run themselves when an action needs several
// frames. Changes to Ann appear on the player object, while changes to Bo appear in his record.
class PlayerActions : public qvtest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The asset paths must match the files written below under Resources. Bo's starting index
        // 1 is S1, as scenes are numbered in the order they are loaded.
        WriteManagers(
            R"(, "playerSwitching": "Allow", "players": [
                {"playerOb": {"asset": "Players/Ann"}, "ID": 0, "isDefault": true},
                {"playerOb": {"asset": "Players/Bo"}, "ID": 1, "startingSceneIndex": 1}])");
        for (const char* name : {"Ann", "Bo"}) {
            game.Write(std::string("Resources/Players/") + name + ".json",
                       std::string(R"({"type": "GameObject", "name": ")") + name +
                           R"(", "components": [{"type": "Player"}]})");
        }
        for (const char* scene : {"S0", "S1", "S2"}) {
            game.Write(std::string("Scenes/") + scene + ".json", SceneFile());
        }
        ASSERT_TRUE(game.Load({"S0", "S1", "S2"}));
        ASSERT_TRUE(game.Open("S0"));
        game.Step(3);
        // Each test relies on an active player, so setting up stops here if the steps did not
        // produce one.
        ASSERT_NE(KickStarter::player(), nullptr);
        game.log().Clear();
    }
    bool Logged(engine::LogType type, const std::string& text) {
        return game.log().Contains(type, text);
    }
    template <class A>
    static float Begin(A& action) {
        action.AssignParentList(nullptr);
        action.AssignValues(nullptr);
        // Upgrading comes before the run, so the fields are in their current form when the action
        // reads them.
        action.Upgrade();
        return action.Run();
    }
};

TEST_F(PlayerActions, SingleLockMovementCopiesTheUpLockIntoAllFour) {
    ActionPlayerLock lock;
    lock.doUpLock = LockType::Disabled;
    // Contradicts the up lock on purpose. Enabled would leave the left direction free, yet it ends
    // up locked, because only the up lock counts while single locking is in force.
    lock.doLeftLock = LockType::Enabled;
    Begin(lock);
    const Player* ann = KickStarter::player();
    EXPECT_TRUE(ann->upMovementLocked);
    EXPECT_TRUE(ann->downMovementLocked);
    EXPECT_TRUE(ann->leftMovementLocked);
    EXPECT_TRUE(ann->rightMovementLocked);

    // The in-game cursor lock follows the constraint.
    ActionPlayerLock cursor;
    cursor.cursorState = LockType::Enabled;
    Begin(cursor);
    EXPECT_TRUE(KickStarter::playerInput()->GetInGameCursorState());
    // The same action runs again with the opposite state, which shows that the cursor lock is also
    // released.
    cursor.cursorState = LockType::Disabled;
    Begin(cursor);
    EXPECT_FALSE(KickStarter::playerInput()->GetInGameCursorState());

    ActionPlayerCheck check;
    check.playerID = 0;
    // The condition is asked directly, without Begin. Ann is active, so ID 0 holds and ID 1 does
    // not.
    EXPECT_TRUE(check.CheckCondition());
    check.playerID = 1;
    EXPECT_FALSE(check.CheckCondition());
}

TEST_F(PlayerActions, SwitchingToTheActivePlayerIsOnlyInformation) {
    ActionPlayerSwitch same;
    same.playerID = 0;
    EXPECT_EQ(Begin(same), 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Info,
                       "Cannot switch Player - already controlling the desired character."));

    ActionPlayerSwitch unknown;
    // No player in the managers has this ID. Unlike the switch to the active player, this gives a
    // warning; both return 0.
    unknown.playerID = 9;
    EXPECT_EQ(Begin(unknown), 0.0f);
    EXPECT_TRUE(
        Logged(engine::LogType::Warning, "Cannot switch Player - no Player prefab is defined."));
}

TEST_F(PlayerActions, AnOlderSwitchReadsItsFieldsAndReplacesTheCurrentPlayerInPlace) {
    const JsonAction older("QV.ActionPlayerSwitch",
                           R"({"playerID": 1, "newPlayerPosition": "ReplaceCurrentPlayer",
                               "oldPlayer": "ReplaceWithNPC", "restorePreviousData": true,
                               "chooseNewSceneBy": "Name", "newPlayerScene": 2,
                               "newPlayerSceneName": "S2", "newPlayerNPC_ID": 7,
                               "oldPlayerNPC_ID": 8, "newPlayerMarker_ID": 9})",
                           1);
    std::unique_ptr<Action> read = older.CreateAction();
    // A borrowed pointer into the object that "read" owns. The cast gives null if another kind of
    // action was created, which the next line catches.
    auto* action = dynamic_cast<ActionPlayerSwitch*>(read.get());
    ASSERT_NE(action, nullptr);
    // The values are given by name, and reading them must not leave a warning about this field.
    EXPECT_FALSE(Logged(engine::LogType::Warning, "oldPlayer"));
    EXPECT_EQ(action->oldPlayer, OldPlayer::ReplaceWithNPC);
    EXPECT_EQ(action->newPlayerSceneName, "S2");
    EXPECT_EQ(action->newPlayerMarker_ID, 9);
    for (int i = 0; i < 2; ++i) {  // a second upgrade changes nothing
        action->Upgrade();
        // The older "ReplaceCurrentPlayer" is now expressed by two fields: this flag together with
        // ReplaceNPC. Both must survive the second pass unchanged.
        EXPECT_TRUE(action->takeOldPlayerPosition);
        EXPECT_EQ(action->newPlayerPosition, NewPlayerPosition::ReplaceNPC);
    }
}

TEST_F(PlayerActions, SwitchingToAPlayerInAnotherSceneHandsOverToTheSaveSystem) {
    ActionPlayerSwitch bo;
    bo.playerID = 1;
    EXPECT_EQ(Begin(bo), 0.0f);
    SaveSystem* saves = KickStarter::saveSystem();
    // No frame has been stepped since the run: the current ID is already Bo's, while loadingGame
    // shows that the switch is in the save system's hands.
    EXPECT_EQ(saves->CurrentPlayerID(), 1);
    EXPECT_EQ(saves->loadingGame, LoadingGame::JustSwitchingPlayer);
}

TEST_F(PlayerActions, TeleportingTheInactivePlayerMovesItsRecordAndCompletes) {
    SaveSystem* saves = KickStarter::saveSystem();
    ActionPlayerTeleportInactive move;
    move.playerID = 1;
    // With this off, the scene index below decides where the player goes.
    move.moveToCurrentScene = false;
    move.newSceneIndex = 2;
    move.teleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;
    float result = Begin(move);
    // The move may take several frames, so Run is repeated until it returns 0. The limit of ten
    // lets a move that never ends fail at the check below instead of hanging the test.
    for (int i = 0; i < 10 && result != 0.0f; ++i) {
        game.Step();
        result = move.Run();
    }
    EXPECT_EQ(result, 0.0f);
    EXPECT_TRUE(move.moveComplete);
    EXPECT_EQ(saves->GetPlayerData(1)->currentScene, 2);
    // Bo's record began at scene 1, his starting scene, and the move to 2 keeps that as the
    // previous one.
    EXPECT_EQ(saves->GetPlayerData(1)->previousScene, 1);

    // The active player is not moved into the scene: the warning, then the move is over.
    ActionPlayerTeleportInactive active;
    active.playerID = 0;
    EXPECT_EQ(Begin(active), 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Cannot update position of player 0 because"));
}

TEST_F(PlayerActions, ThePortraitAndNameOfAnAbsentPlayerGoIntoItsRecord) {
    SaveSystem* saves = KickStarter::saveSystem();
    // Bo has a record although he has never been active; the checks after the loop read through
    // it.
    ASSERT_NE(saves->GetPlayerData(1), nullptr);
    engine::Texture2D portrait(2, 2);
    portrait.name = "BoSmiles";
    // Both players get the same portrait and name, so the checks differ only in where the values
    // end up: Bo's in his record, Ann's on the player in the scene.
    for (int id : {1, 0}) {
        ActionCharPortrait change;
        change.isPlayer = true;
        change.playerID = id;
        change.newPortraitGraphic = &portrait;
        Begin(change);
        ActionCharRename rename;
        rename.isPlayer = true;
        rename.playerID = id;
        rename.newName = "Bo the Bold";
        Begin(rename);
    }
    const PlayerData* bo = saves->GetPlayerData(1);
    // The record holds an identifier for the texture, not the texture itself.
    EXPECT_EQ(bo->playerPortraitGraphic, AssetLoader::GetAssetInstanceID(&portrait));
    EXPECT_EQ(bo->playerSpeechLabel, "Bo the Bold");
    // The active player shows them at once and keeps no record of them.
    EXPECT_EQ(KickStarter::player()->portraitIcon.texture.get(), &portrait);
    EXPECT_EQ(KickStarter::player()->GetName(), "Bo the Bold");
    // The active player may have no record at all, so its portrait field is checked only if there
    // is one.
    if (const PlayerData* ann = saves->GetPlayerData(0)) {
        EXPECT_TRUE(ann->playerPortraitGraphic.empty());
    }
}

}  // namespace
}  // namespace QV

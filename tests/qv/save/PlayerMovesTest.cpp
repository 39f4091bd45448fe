// Moving players between scenes through their records: the active player is never moved this
// way, since a later load would then take it out of the scene it plays in.

#include <gtest/gtest.h>

#include <string>

#include "qv/characters/Player.h"
#include "qv/save/records/PlayerData.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

// Ann (ID 0) is the default and therefore the active player once Start returns. Bo (ID 1) is the
// inactive one, whose record may be moved.
class PlayerMoves : public qvtest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Writes Players/Ann.json and Players/Bo.json under Resources. They have to exist before
        // Start, whose player list refers to them as assets.
        for (const char* name : {"Ann", "Bo"}) {
            game.Write(std::string("Resources/Players/") + name + ".json",
                       std::string(R"({"type": "GameObject", "name": ")") + name +
                           R"(", "components": [{"type": "Player"}]})");
        }
        Start(R"(, "playerSwitching": "Allow", "players": [
            {"playerOb": {"asset": "Players/Ann"}, "ID": 0, "isDefault": true},
            {"playerOb": {"asset": "Players/Bo"}, "ID": 1, "startingSceneIndex": 1}])");
        ASSERT_NE(KickStarter::player(), nullptr);
        ASSERT_EQ(KickStarter::player()->ID(), 0);
    }
};

TEST_F(PlayerMoves, MovingTheActivePlayerAwayWarnsAndChangesNothing) {
    // One pass for each overload of MoveInactivePlayer, by scene index and by scene name, since
    // both have to refuse the active player.
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by name" : "by index");
        PlayerData* record = save->GetPlayerData(0);
        ASSERT_NE(record, nullptr);
        // Taken as a copy, because comparing through the pointer would compare the live record
        // with itself.
        const PlayerData before = *record;
        // Without this, the warning from the first pass would satisfy the check in the second.
        game.log().Clear();
        int completed = 0;
        if (byName) {
            save->MoveInactivePlayer(0, std::string("Cellar"),
                                     TeleportPlayerStartMethod::SceneDefault, 0,
                                     [&completed] { ++completed; });
        } else {
            save->MoveInactivePlayer(0, 1, TeleportPlayerStartMethod::EnteredHere, 7,
                                     [&completed] { ++completed; });
        }
        game.Step(2);
        // The callback runs exactly once even though the move is refused, so a caller that waits
        // for it still goes on.
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(game.log().Contains(engine::LogType::Warning,
                                        "Cannot update position of player 0 because"));
        // Looked up again, as the earlier pointer would no longer hold if the list of records had
        // been reallocated.
        record = save->GetPlayerData(0);
        EXPECT_EQ(record->currentScene, before.currentScene);
        EXPECT_EQ(record->currentSceneName, before.currentSceneName);
        EXPECT_EQ(record->previousScene, before.previousScene);
        EXPECT_EQ(record->previousSceneName, before.previousSceneName);
        EXPECT_EQ(record->tempPlayerStart, before.tempPlayerStart);
        EXPECT_EQ(record->tempTeleportPlayerStartMethod, before.tempTeleportPlayerStartMethod);
    }
    // Another player still moves.
    save->MoveInactivePlayer(1, std::string("Title"), TeleportPlayerStartMethod::SceneDefault, 0);
    // No callback is given here, so the steps alone leave time for the move before the record is
    // read.
    game.Step(2);
    EXPECT_EQ(save->GetPlayerData(1)->currentSceneName, "Title");
}

}  // namespace
}  // namespace QV

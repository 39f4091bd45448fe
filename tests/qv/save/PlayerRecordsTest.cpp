// Player records kept by the save system: a record is never invented for a player the
// settings do not list, and switching to a player in another scene makes it active there.

#include <gtest/gtest.h>

#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

class PlayerRecords : public qvtest::SaveFixture {};

TEST_F(PlayerRecords, AnUnlistedPlayerHasNoRecordAndNoScene) {
    Start(R"(, "playerSwitching": "Allow")");
    const std::size_t records = save->saveData.playerData.size();
    EXPECT_EQ(save->GetPlayerData(5), nullptr);
    EXPECT_EQ(save->GetPlayerData(-1), nullptr);
    EXPECT_EQ(save->GetPlayerSceneIndex(5), -1);
    EXPECT_EQ(save->GetPlayerSceneName(5), "");
    EXPECT_EQ(save->saveData.playerData.size(), records);
}

TEST_F(PlayerRecords, WithoutSwitchingAnyIDGetsARecordThatKeepsIt) {
    Start();
    PlayerData* record = save->GetPlayerData(3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->playerID, 3);
    EXPECT_EQ(save->GetPlayerData(3), record);
}

TEST_F(PlayerRecords, SwitchingToAPlayerInAnotherSceneOpensThatScene) {
    Start(R"(, "playerSwitching": "Allow")");
    save->SwitchToPlayerInDifferentScene(2, std::string("Cellar"), false);
    EXPECT_EQ(save->CurrentPlayerID(), 2);
    EXPECT_EQ(save->loadingGame, LoadingGame::JustSwitchingPlayer);
    EXPECT_TRUE(InScene("Cellar"));
    EXPECT_EQ(save->CurrentPlayerID(), 2);
}

}  // namespace
}  // namespace QV

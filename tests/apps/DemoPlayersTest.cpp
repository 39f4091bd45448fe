// The sample game's players: the cellar's own player takes its local ID and the start bound to
// the title scene, a dog follows it at a walk and a run, the other scenes spawn the settings'
// player, and the room's robot walks round a box on agent navigation.

#include <gtest/gtest.h>

#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoPlayers, EachSceneHasItsPlayerAndTheCharactersFollowAndGoRound) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "1800",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Player] Visitor spawned with ID 0",
             "[Player] Visitor placed at TitleStart (0.00, 0.00)",
             "[Player] Hero is the active player, ID -4",
             "[Player] Hero placed at FromTitle (-5.50, 2.80)",
             "[Follow] Dog follows Hero: walks nearer than 2.00, runs beyond 3.00",
             "[Follow] Dog runs",
             "[Follow] Dog walks",
             "[Player] Visitor placed at VaultStart",
             "[Path] Robot follows its own route: (-0.90, 0.05, -1.30) (0.90, 0.05, -1.30)",
             "[Say] The robot went round the box",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

// The sample's arcade: scripted taps on the full-screen button keep the ship up through three
// gaps and a coin, it sinks onto the ground, and three seconds later the game is over and the
// scene reloads; the second run takes a gap and the coin, flies into a pipe and reaches game
// over again, with the kept best score standing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoArcade, TapsPassGapsThenTwoCrashesEachReachGameOverAndAReload) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Arcade",
                                  "--frames", "1180", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);

    std::vector<std::string> story;
    int taps = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        if (m.rfind("[Arcade] tap", 0) == 0)
            ++taps;
        else if (m.rfind("[Arcade]", 0) == 0)
            story.push_back(m);
    }
    const std::vector<std::string> expected = {
        "[Arcade] run 1 begins, high score 0 (frame 1)",
        "[Arcade] score 1, high score 1",
        "[Arcade] score 2, high score 2",
        "[Arcade] score 7, high score 7",  // the coin's five
        "[Arcade] score 8, high score 8",
        "[Arcade] crash at score 8 (frame 493)",
        "[Arcade] game over at score 8, the scene reloads",
        "[Arcade] run 2 begins, high score 8 (frame 674)",
        "[Arcade] score 5, high score 8",
        "[Arcade] score 6, high score 8",
        "[Arcade] crash at score 6 (frame 992)",
        "[Arcade] game over at score 6, the scene reloads",
        "[Arcade] run 3 begins, high score 8 (frame 1173)",
    };
    EXPECT_EQ(story, expected);
    EXPECT_EQ(taps, 22);  // every scripted tap reached the ship through the button
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// The cellar's random draws and handlers must not reach an arcade played after it in the same
// process: the first run still crashes at the score it reaches alone.
TEST(DemoArcade, PlaysAsAloneAfterAnotherGameInTheSameProcess) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const std::string game = std::string(QV_SOURCE_DIR) + "/samples/demo";
    const int cellar = qvplay::Run({game, "--scene", "Cellar", "--frames", "400", "--data", data.path().string()});
    const int arcade = qvplay::Run({game, "--scene", "Arcade", "--frames", "500", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(cellar, 0);
    ASSERT_EQ(arcade, 0);
    EXPECT_TRUE(log.Contains("[Arcade] crash at score 8 (frame 493)"));
}

}  // namespace
}  // namespace qvplay

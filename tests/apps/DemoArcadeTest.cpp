// The sample's arcade: the pipe game kept up by scripted taps until the ship sinks, crashes and
// the scene restarts, twice; beside it a sliding block that runs to its wall and holds the
// framework off only while it slides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoArcade, ThePipeGameCrashesAndRestartsWhileTheBlockSlidesToItsWall) {
    qvtest::TempFolder data;
    engine::LogCapture log;
    engine::Log::SetStderr(false);
    const std::string demo = std::string(QV_SOURCE_DIR) + "/samples/demo";
    const int code = qvplay::Run({demo, "--scene", "Arcade", "--input", demo + "/arcade-input.json",
                                  "--frames", "900", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);

    std::vector<std::string> marks;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        if (m.rfind("Arcade:", 0) == 0 || m.rfind("Collision detected with", 0) == 0)
            marks.push_back(m.substr(0, m.find('\n')));
    }
    ASSERT_GE(marks.size(), 4u);
    // Each run is a fresh load of the scene: the taps begin again after every crash.
    int runs = 0;
    for (const std::string& m : marks) runs += m == "Arcade: a new run begins";
    EXPECT_GE(runs, 3) << "two crashes, two restarts";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    const auto has = [&marks](const std::string& text) {
        for (const std::string& m : marks)
            if (m == text) return true;
        return false;
    };
    EXPECT_TRUE(has("Collision detected with PuzzleWall"));
    EXPECT_TRUE(has("Arcade: the block rests against the wall"));
}

}  // namespace
}  // namespace qvplay

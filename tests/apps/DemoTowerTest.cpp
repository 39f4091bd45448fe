// The sample's tower: taps on the "MoveDirection" arrows walk a grid of three views, each seen
// through its own camera; an arrow whose way is shut does nothing, a story list opens the gate
// and its arrow appears, and a save taken with the gate open brings it back after the belfry's
// list shut it again. The keepsake carousel wraps both ways, and its keycard list runs only the
// first time the guide's picture comes up.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// The index of the first entry from `from` on that holds the text, or -1.
int Find(const engine::LogCapture& log, const std::string& text, int from = 0) {
    const auto& entries = log.entries();
    for (int i = from; i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)].message.find(text) != std::string::npos) return i;
    }
    return -1;
}

TEST(DemoTower, ArrowsWalkTheViewsAndALoadKeepsTheOpenedGate) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Tower",
                                  "--frames", "700", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    // The walk, in the order it happens.
    const std::vector<std::string> walk = {
        "[Tower] now in the Hall view",
        "[Tower] the main camera follows HallView",
        "[Tower] Hall's open ways: right",
        "[Tower] arrows: right",
        "[Tower] tapped the 'right' arrow (frame 130)",
        "[Tower] now in the Stairs view",
        "[Tower] the main camera follows StairsView",
        "[Tower] arrows: up, left",
        "[Tower] tapped the 'up' arrow",
        "[Save] saving slot 3",
        "[Tower] now in the Belfry view",
        "[Tower] arrows: down",
        "[Save] saved slot 3",
        "[Tower] the main camera follows BelfryView",
        "[Tower] Hall's open ways: none",
        "[Save] loading slot 3",
        "[Tower] after loading, Hall opens right; Stairs opens up, left; Belfry opens down",
        "[Save] loaded slot 3 in place",
        "[Tower] Hall's open ways: right",
        "[Tower] tapped the 'down' arrow",
        "[Tower] now in the Stairs view",
        "[Tower] tapped the 'left' arrow",
        "[Tower] now in the Hall view",
        "[Tower] arrows: right",
        "[Tower] tapped the 'right' arrow (frame 410)",
        "[Tower] now in the Stairs view",
        "[Tower] the keepsake shows picture 3 of 4 (Lamp) (frame 440)",
        "[Tower] the keepsake shows picture 0 of 4 (Guard) (frame 470)",
        "[Tower] the keepsake shows picture 1 of 4 (Porter) (frame 500)",
        "[Say] Behind the guide's picture a keycard is tucked",
        "[Tower] the keepsake shows picture 2 of 4 (Guide) (frame 530)",
        "[Tower] the keepsake shows picture 3 of 4 (Lamp) (frame 560)",
        "[Tower] the keepsake shows picture 2 of 4 (Guide) (frame 650)",
    };
    int at = 0;
    for (const std::string& line : walk) {
        const int found = Find(log, line, at);
        EXPECT_GE(found, 0) << "missing, or out of order: " << line;
        if (found >= 0) at = found + 1;
    }
    // The tap on the shut gate's hidden arrow (frame 40) went nowhere.
    EXPECT_EQ(Find(log, "[Tower] tapped"),
              Find(log, "[Tower] tapped the 'right' arrow (frame 130)"));
    EXPECT_EQ(Find(log, "[Tower] now in the Stairs view"),
              Find(log, "[Tower] now in the Stairs view (frame 130)"));
    const int keycard = Find(log, "[Say] Behind the guide's picture");
    EXPECT_EQ(Find(log, "[Say] Behind the guide's picture", keycard + 1), -1);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Demo_3.save"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

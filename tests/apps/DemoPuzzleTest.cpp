// The sample's sliding puzzle, played by taps on the "Puzzle" menu's buttons, whose lists send
// the moves to the pieces: the block stops at the pillar, the walls and a stopper, the ball at
// a post, the divider and a stopper; a block against a wall does not start, a ball against one
// gives the framework back at the next physics step, and a tap while a piece slides is lost
// because the framework is off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

int FrameOf(const std::string& message) {
    const std::size_t at = message.rfind("(frame ");
    return at == std::string::npos ? -1 : std::stoi(message.substr(at + 7));
}

TEST(DemoPuzzle, PiecesSlideToTheirStopsWithTheFrameworkOffMeanwhile) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Puzzle",
                                  "--frames", "480", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);

    // What the pieces did, and the framework's state beside it, in order.
    std::vector<std::string> moves;
    std::vector<std::string> others;
    int stoppers = 0, offs = 0, ons = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        if (m.rfind("[Puzzle] the framework", 0) == 0) continue;
        if (m.rfind("[Puzzle] ", 0) == 0) moves.push_back(m.substr(9, m.rfind(" (frame") - 9));
        if (m.rfind("Collision detected with ", 0) == 0) others.push_back(m);
        stoppers += m == "MovingBlockStopper script working";
        offs += m.rfind("Quelvane has been turned off.", 0) == 0;
        ons += m.rfind("Quelvane has been turned on.", 0) == 0;
    }
    const std::vector<std::string> expected = {
        "Block slides right from (-5.25, 1.75)",
        "Block stops at (1.50, 1.75)",
        "Block slides up from (1.50, 1.75)",
        "Block stops at (1.50, 3.75)",
        "Block slides right from (1.50, 3.75)",
        "Block stops at (5.25, 3.75)",
        "Block slides left from (5.25, 3.75)",
        "Block stops at (0.58, 3.75)",
        "Ball slides right from (-5.25, -1.75)",
        "Ball stops at (2.00, -1.75)",
        "Ball slides up from (2.00, -1.75)",
        "Ball stops at (2.00, 0.25)",
        "Ball is held by a wall going up at (2.00, 0.25)",
        "Ball stays at (2.00, 0.25)",
        "Ball slides right from (2.00, 0.25)",
        "Ball stops at (3.50, 0.25)",
    };
    EXPECT_EQ(moves, expected);
    EXPECT_EQ(others, (std::vector<std::string>{"Collision detected with Pillar",
                                                "Collision detected with NorthWall",
                                                "Collision detected with EastWall"}));
    EXPECT_EQ(stoppers, 1);
    // One switch off and one on per move, the blocked block's none.
    EXPECT_EQ(offs, 8);
    EXPECT_EQ(ons, 8);

    // Each start turns the framework off and each stop turns it on, in that same frame.
    const auto& entries = log.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& m = entries[i].message;
        if (m.rfind("[Puzzle] ", 0) != 0 || m.rfind("[Puzzle] the framework", 0) == 0) continue;
        const bool starts =
            m.find(" from (") != std::string::npos || m.find(" is held ") != std::string::npos;
        const std::string state =
            starts ? "[Puzzle] the framework is off" : "[Puzzle] the framework is on";
        std::size_t next = i + 1;
        while (next < entries.size() &&
               entries[next].message.rfind("[Puzzle] the framework", 0) != 0)
            ++next;
        ASSERT_LT(next, entries.size()) << m;
        EXPECT_EQ(entries[next].message.rfind(state, 0), 0u) << m;
        EXPECT_EQ(FrameOf(entries[next].message), FrameOf(m)) << m;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

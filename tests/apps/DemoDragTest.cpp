// The sample's cellar, played by itself: once its opening cutscene is over the player drags
// the drawer open along its rail until its snap point runs the drawer's list, turns the dial
// round its hinge, and picks up the crate and throws it; the presses on them walk nobody.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// The number that follows `tag` in the first line beginning with it, or -100 without one.
float NumberAfter(const engine::LogCapture& log, const std::string& tag) {
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        if (m.rfind(tag, 0) == 0) return std::stof(m.substr(tag.size()));
    }
    return -100.0f;
}

TEST(DemoDrag, TheCellarsDrawerDialAndCrateAreDraggedTurnedAndThrown) {
    qvtest::TempFolder data;
    engine::LogCapture log;
    engine::Log::SetStderr(false);
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Cellar",
                                  "--frames", "1080", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);

    // In order: the cellar is handed over, each object is grabbed and let go in turn, the
    // drawer's snap list runs, and the crate is thrown and flies on.
    std::vector<std::string> order = {
        "[Say] The cellar is the player's",
        "[Drag] Drawer is grabbed 0.00 along its track",
        "[Drag] Drawer is dragged to 0.76 along its track",
        "[Drag] Drawer is let go",
        "[Drag] Dial is grabbed 0.00 round its hinge (0 degrees)",
        "[Say] The drawer clicks into its open stop",
        "[Drag] Drawer snaps to point 0 of DrawerRail at 1.00",
        "[Drag] Dial is let go",
        "[Drag] ThrowCrate is grabbed at (-3.00, -2.50, 0.00)",
        "[Drag] ThrowCrate is let go",
        "[Drag] ThrowCrate is thrown at charge",
        "[Drag] ThrowCrate flies on, now at",
    };
    std::size_t next = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        if (next < order.size() && entry.message.rfind(order[next], 0) == 0) ++next;
    }
    EXPECT_EQ(next, order.size()) << "missing, in order: "
                                  << order[std::min(next, order.size() - 1)];

    // The drawer is let go inside its snap region, the dial half way round its 270 degrees,
    // and the throw is charged in full (a charge counts from the frame after the press).
    const float drawer = NumberAfter(log, "[Drag] Drawer is let go ");
    EXPECT_GE(drawer, 0.9f);
    EXPECT_LE(drawer, 1.0f);
    const float dial = NumberAfter(log, "[Drag] Dial is let go ");
    EXPECT_GT(dial, 0.3f);
    EXPECT_LE(dial, 1.0f);
    EXPECT_GT(NumberAfter(log, "[Drag] ThrowCrate is thrown at charge "), 0.9f);

    // The crate, let go where it was carried, flies away from where it was thrown.
    const float carriedX = NumberAfter(log, "[Drag] ThrowCrate is let go at (");
    const float flownX = NumberAfter(log, "[Drag] ThrowCrate flies on, now at (");
    EXPECT_GT(carriedX, -3.0f) << "carried right with the pointer";
    EXPECT_LT(flownX, carriedX) << "thrown away from the camera, which stands to its right";

    // With the use icon chosen, pressing on the draggables walks the hero nowhere.
    bool handedOver = false;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        if (m.rfind("[Say] The cellar is the player's", 0) == 0) handedOver = true;
        if (handedOver) {
            EXPECT_EQ(m.rfind("[Path] Hero follows", 0), std::string::npos) << m;
        }
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

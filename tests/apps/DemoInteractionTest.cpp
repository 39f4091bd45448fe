// The sample game's room after its cutscene: a tap on the floor walks the visitor there with a
// click marker, a tap on the shelf selects it, starts its use interaction, walks to its marker
// and runs the list, and a double tap far away runs the visitor there.

#include <gtest/gtest.h>

#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoInteraction, TapWalkAndInteract) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "2120",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Click] the player walks to (-1.00, 0.05, -1.49)",
             "[Click] marker at (-1.00, -0.00, -1.49)",
             "[Hotspot] Shelf selected",
             "[Hotspot] Shelf: interact (icon 0)",
             "[Hotspot] Shelf: reached (icon 0)",
             "[Say] A jar of buttons sits on the shelf",
             "[Say] The visitor pockets a brass one",
             "[Click] the player runs to (-2.99, 0.05, 2.01)",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

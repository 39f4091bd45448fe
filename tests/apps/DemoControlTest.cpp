// The sample's control pieces: the cellar floor's trigger speaks as the hero crosses it, "H"
// runs the hint through an active input, the vault's drag view pans with a drag of the
// pointer, the room's door prompt refuses the held key until it has faded in and then runs its
// arrow, and the trapdoor's button-mash event is won.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoControl, TriggersActiveInputsArrowsAndAQuickTimeEventPlayOut) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "1720",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    std::string order;
    for (const char* line : {
             "[Say] The hero steps onto the worn flagstones",
             "[Say] The hero steps off the flagstones",
             "[Say] Hint: the porter knows the way to the vault",
             "[Arrows] 'Up' during the fade-in: refused",
             "[Arrows] 'Up' chooses the up arrow",
             "[Say] Up the stairs: the door creaks open",
             "[QTE] won after 3 presses",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    int firstEnter = -1, firstExit = -1, refused = -1, chosen = -1;
    for (int i = 0; i < static_cast<int>(log.entries().size()); ++i) {
        const std::string& m = log.entries()[static_cast<std::size_t>(i)].message;
        if (firstEnter < 0 && m.find("steps onto") != std::string::npos) firstEnter = i;
        if (firstExit < 0 && m.find("steps off") != std::string::npos) firstExit = i;
        if (m.find("refused") != std::string::npos) refused = i;
        if (m.find("chooses the up arrow") != std::string::npos) chosen = i;
    }
    EXPECT_LT(firstEnter, firstExit);
    // Dragged leftwards, the view pans right by about a unit, drag and coasting together.
    std::vector<float> dragView;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        const std::string tag = "[Camera] DragView shows (";
        if (m.rfind(tag, 0) == 0) dragView.push_back(std::stof(m.substr(tag.size())));
    }
    ASSERT_EQ(dragView.size(), 2u);
    EXPECT_EQ(dragView[0], 0.0f);
    EXPECT_GT(dragView[1], 0.5f);
    EXPECT_LT(dragView[1], 2.0f);
    EXPECT_LT(refused, chosen);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

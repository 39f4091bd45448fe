// The sample's sprite character in the cellar: it plays its direction-named states, takes its
// band and scale from the sorting map and its shade from the tint map, changes expression on a
// speech token and steps on three clips.

#include <gtest/gtest.h>

#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoAnimation, TheWalkerAnimatesSortsAndDarkensInTheCorner) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--scene", "Cellar",
                                  "--frames", "400", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Anim] Walker plays idle_D",
             "[Anim] Walker plays walk_L",
             "[Anim] Walker plays walk_U",
             "[Anim] Walker plays talk_U",
             "[Anim] Walker is in the band of order 30, at 97% scale",
             "[Anim] Walker is in the band of order 10, at 74% scale",
             "[Anim] Walker looks Uneasy",
             "[Anim] Walker steps: Step1",
             "[Anim] Walker steps: Step2",
             "[Anim] Walker steps: Step3",
             "[Anim] Walker is tinted (0.54, 0.52, 0.58)",
             "[Path] Walker ends WalkerRoute",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

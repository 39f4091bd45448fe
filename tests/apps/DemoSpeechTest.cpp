// The sample game speaks: the narrator's scrolling line pauses at its wait, the guide's voiced
// line reaches its token, a line comes in French, and a play-once line is not spoken twice.

#include <gtest/gtest.h>

#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(DemoSpeech, TheSampleSpeaksItsLines) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "300",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Speech] Narrator stops scrolling | shows \"The lamp flickers.\"",
             "[Speech] Narrator ends | shows \"The lamp flickers. <i>Someone</i> is here.\"",
             "[Speech] Guide starts \"Welcome! Mind the steps.\" (line 1)",
             "[Speech] Guide reaches token sfx=creak | shows \"Welcome! Mind the <b>steps</b>\"",
             "[Speech] Guide ends | shows \"Welcome! Mind the <b>steps</b>.\"",
             "[Speech] Guide starts \"Bonne chance là-dessous.\" (line 2)",
             "[Speak] line 1 plays only once: not spoken again",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_TRUE(log.Contains("voiced")) << "the guide's first line has a voice";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace qvplay

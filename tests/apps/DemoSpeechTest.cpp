// The sample game speaks: the narrator's scrolling line pauses at its wait, a stranger talks
// with the player through a conversation whose options the input script picks by key, the
// guide's voiced line reaches its token, a line comes in French, and a play-once line is not
// spoken twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

// The sample played for 600 frames (ten seconds), with its log.
class DemoSpeech : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "600",
                            "--data", data.path().string()});
        engine::Log::SetStderr(true);
    }
    qvtest::TempFolder data;
    engine::LogCapture log;
    int code = -1;
};

TEST_F(DemoSpeech, TheSampleSpeaksItsLines) {
    ASSERT_EQ(code, 0);
    for (const char* line : {
             "[Speech] Narrator stops scrolling | shows \"The lamp flickers.\"",
             "[Speech] Narrator ends | shows \"The lamp flickers. <i>Someone</i> is here.\"",
             "[Speech] Guide starts \"Welcome! Mind the steps.\" (line 1)",
             "[Speech] Guide reaches token sfx=creak | shows \"Welcome! Mind the <b>steps</b>\"",
             "[Speech] Guide ends | shows \"Welcome! Mind the <b>steps</b>.\"",
             "[Speech] Guide starts \"Bonne chance là-dessous.\" (line 2)",
         }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_TRUE(log.Contains("voiced")) << "the guide's first line has a voice";
    int welcomes = 0;
    for (const engine::LogEntry& entry : log.entries()) {
        if (entry.message.find("Guide starts \"Welcome!") != std::string::npos) ++welcomes;
    }
    EXPECT_EQ(welcomes, 1) << "the play-once line is not spoken again";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// From the stranger's first line to the guide's last: what is said, what the conversation does
// and how the intro goes on, in order.
TEST_F(DemoSpeech, TheConversationRunsFromItsListToTheEnd) {
    ASSERT_EQ(code, 0);
    std::vector<std::string> story;
    bool started = false;
    for (const engine::LogEntry& entry : log.entries()) {
        const std::string& m = entry.message;
        started = started || m.find("Stranger starts") != std::string::npos;
        const bool told = m.find(" starts \"") != std::string::npos ||
                          m.rfind("[Conversation]", 0) == 0 || m.rfind("[Say]", 0) == 0;
        if (!started || !told) continue;
        std::size_t end = m.size();
        for (const char* tail : {" (t=", " |", " (line"}) end = std::min(end, m.find(tail));
        story.push_back(m.substr(0, end));
    }
    EXPECT_EQ(story, (std::vector<std::string>{
                         "[Speech] Stranger starts \"Well met. Ask, and be quick.\"",
                         "[Conversation] StrangerTalk shows its options",
                         "[Speech] Stranger starts \"The cellar. Mind the steps.\"",
                         "[Conversation] StrangerTalk option 2 chosen: \"What is down there?\"",
                         "[Conversation] StrangerTalk shows its options",
                         "[Say] The lantern menu's button rings the bell.",
                         "[Speech] Stranger starts \"Off you go, then.\"",
                         "[Conversation] StrangerTalk option 3 chosen: \"Goodbye.\"",
                         "[Say] Saving slot 1, with a screenshot",
                         "[Conversation] StrangerTalk ends",
                         "[Say] Loading slot 1 in place",
                         "[Say] Back from slot 1 (visits so far: 0)",
                         "[Say] Intro cutscene ends: off to the cellar",
                         // The settings' hook on variable changes speaks as the visit counts.
                         "[Say] Hook: global variable 0 changed, now 1",
                         "[Say] Welcome to the cellar (visits: 1)",
                         "[Speech] Guide starts \"Welcome! Mind the steps.\"",
                         "[Speech] Guide starts \"Bonne chance là-dessous.\"",
                         // The drawer's list runs beside the cutscene; its snap list on arrival.
                         "[Say] The drawer slides out along its rail",
                         "[Say] The porter crosses the cellar, round the crate and the guard",
                         "[Say] A crate lid crashes down: the cellar shakes",
                         // The floor's trigger, as the hero runs across it.
                         "[Say] The hero steps onto the worn flagstones",
                         "[Say] The hero steps off the flagstones",
                         "[Say] The drawer clicks into its open stop",
                     }));
}

}  // namespace
}  // namespace qvplay

// The smallest game folder plays: a tap on the chest makes the hero speak, take the key and
// save, with nothing to warn about.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/qvplay/RunnerMain.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

TEST(MinimalSample, ATapOnTheChestSpeaksTakesTheKeyAndSaves) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = Main({std::string(QV_SOURCE_DIR) + "/samples/minimal", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "The hero carries the key, and slot 1 is saved"));
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Minimal_1.save"));
    std::string problems;
    for (const auto& e : log.entries()) {
        if (e.type != engine::LogType::Info) problems += engine::Log::Format(e) + "\n";
    }
    EXPECT_EQ(problems, "");
}

// Without the tap the list never runs: the test above is the tap's doing.
TEST(MinimalSample, WithoutItsInputScriptNothingIsSaved) {
    qvtest::TempFolder data;
    data.Write("none.json", R"({"events": []})");
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = Main({std::string(QV_SOURCE_DIR) + "/samples/minimal", "--data", data.path().string(),
                           "--input", (data.path() / "none.json").string()});
    engine::Log::SetStderr(true);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(log.Contains("The hero carries the key"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "Minimal_1.save"));
}

}  // namespace
}  // namespace qvplay

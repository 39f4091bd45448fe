// The sample game saves on the save thread: slot 1 with a screenshot, loaded again in place
// once it is written, then a labelled save in the cellar, which reports a few frames later,
// also when the run stops while it is still being written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/qvplay/Runner.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

int FrameOf(const engine::LogCapture& log, const std::string& text) {
    for (const auto& entry : log.entries()) {
        if (entry.message.find(text) == std::string::npos) continue;
        const std::size_t at = entry.message.rfind("(frame ");
        return at == std::string::npos ? -1 : std::stoi(entry.message.substr(at + 7));
    }
    return -1;
}

TEST(DemoSave, TheSampleSavesLoadsAndSavesOnTheThread) {
    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "900",
                                  "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    for (const char* line :
         {"[Save] saved slot 1 \"Save 1 (", "[Save] loaded slot 1 in place",
          "[Say] Back from slot 1", "[Save] saved slot 2 \"Cellar: after the guide\""}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    for (const char* file : {"Demo_1.save", "Demo_1.jpg", "Demo_2.save", "Demo_2.jpg"}) {
        EXPECT_TRUE(std::filesystem::exists(data.path() / file)) << file;
    }
    const int started = FrameOf(log, "[Save] saving slot 2");
    const int finished = FrameOf(log, "[Save] saved slot 2");
    EXPECT_GT(started, 0);
    EXPECT_GT(finished, started) << "the threaded save reports in a later frame";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    // Stopped in the very frame the threaded save begins, the runner still waits for the
    // save to be written and reported before it exits.
    ASSERT_GT(started, 0);
    qvtest::TempFolder again;
    engine::Log::SetStderr(false);
    engine::LogCapture stopped;
    const int stoppedCode = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames",
                                         std::to_string(started), "--data", again.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(stoppedCode, 0);
    EXPECT_EQ(FrameOf(stopped, "[Save] saving slot 2"), started);
    EXPECT_TRUE(stopped.Contains("[Save] saved slot 2 \"Cellar: after the guide\""));
    EXPECT_TRUE(std::filesystem::exists(again.path() / "Demo_2.save"));
}

// The title's load of slot 1, moved up to the frame of its threaded save, waits for the save
// to be written and listed instead of finding no such slot.
TEST(DemoSave, ALoadOfASlotStillBeingSavedWaitsForIt) {
    qvtest::TempFolder game;
    const std::filesystem::path dir = game.path() / "demo";
    std::filesystem::copy(std::string(QV_SOURCE_DIR) + "/samples/demo", dir,
                          std::filesystem::copy_options::recursive);
    std::ifstream in(dir / "Scenes/Title.json");
    std::string title((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string wait = R"({
              "type": "DemoWait",
              "seconds": 0.1
            },)";
    const std::size_t at = title.find(wait, title.find(R"("type": "DemoSave")"));
    ASSERT_NE(at, std::string::npos) << "the title waits between its save and its load";
    title.erase(at, wait.size());
    std::ofstream(dir / "Scenes/Title.json") << title;

    qvtest::TempFolder data;
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    const int code = qvplay::Run({dir.string(), "--frames", "420", "--data", data.path().string()});
    engine::Log::SetStderr(true);
    ASSERT_EQ(code, 0);
    const int saved = FrameOf(log, "[Save] saved slot 1");
    const int loaded = FrameOf(log, "[Save] loaded slot 1 in place");
    EXPECT_GT(saved, 0);
    EXPECT_GE(loaded, saved);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

}  // namespace
}  // namespace qvplay

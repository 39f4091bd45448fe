// A plain run of a game whose files hold errors plays to its end and then exits non-zero, so
// that a script running the game notices.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/qvplay/RunnerMain.h"
#include "engine/core/Log.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

struct Played {
    int code;
    std::string err;
    bool playedToTheEnd;
};

Played Play(const std::string& dir, const std::string& data) {
    engine::Log::SetStderr(false);
    engine::LogCapture log;
    testing::internal::CaptureStderr();
    const int code = Main({dir, "--frames", "40", "--data", data});
    const std::string err = testing::internal::GetCapturedStderr();
    engine::Log::SetStderr(true);
    return {code, err, log.Contains("qvplay: done after 40 frames")};
}

TEST(RunExitCode, LoadErrorsMakeTheRunExitNonZeroAfterItPlays) {
    qvtest::TempFolder folder;
    const std::string dir = (folder.path() / "game").string();
    std::filesystem::copy(std::string(QV_SOURCE_DIR) + "/samples/minimal", dir,
                          std::filesystem::copy_options::recursive);
    const std::string data = (folder.path() / "data").string();

    const Played clean = Play(dir, data);
    EXPECT_EQ(clean.code, 0) << clean.err;
    EXPECT_TRUE(clean.playedToTheEnd);

    // The hero names a component type that no code registers.
    folder.Write("game/Resources/Players/Hero.json",
                 R"({"type": "GameObject", "name": "Hero", "components": [{"type": "Player"}, {"type": "Wings"}]})");
    const Played broken = Play(dir, data);
    EXPECT_EQ(broken.code, 1);
    EXPECT_TRUE(broken.playedToTheEnd);
    EXPECT_NE(broken.err.find("qvplay: the game reported 1 error (qvplay --check " + dir), std::string::npos)
        << broken.err;
}

}  // namespace
}  // namespace qvplay

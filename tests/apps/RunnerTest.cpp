/*
 * Drives the command-line runner inside the test process: each run gets an argument list, and its
 * exit code, stderr, log and written files are checked. Most tests build a small game in a
 * temporary folder or play samples/demo, then go through RunCaptured and look for fragments of the
 * expected messages. The log's stderr switch, gtest's captures and the environment variables
 * belong to the whole process, so each is set before a run and put back after it. Option parsing
 * is also tested on its own, without playing anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/qvplay/Runner.h"
#include "apps/qvplay/RunnerOptions.h"
#include "tests/support/TestGame.h"

namespace qvplay {
namespace {

struct RunResult {
    int code;
    std::string err;
};

// Switches the log's own stderr output off before capturing, so log lines do not mix into `err`; a
// test that wants those needs a LogCapture that is alive during the call. The switch is turned on
// afterwards, whatever it was before.
RunResult RunCaptured(const std::vector<std::string>& args) {
    engine::Log::SetStderr(false);
    testing::internal::CaptureStderr();
    const int code = Run(args);
    std::string err = testing::internal::GetCapturedStderr();
    engine::Log::SetStderr(true);
    return {code, err};
}

// The fixed seed and a data folder of its own keep the run from depending on chance or on saves
// left by another run.
TEST(Runner, PlaysTheBundledSample) {
    qvtest::TempFolder data;
    const auto result = RunCaptured({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "200",
                                     "--data", data.path().string(), "--seed", "3"});
    EXPECT_EQ(result.code, 0) << result.err;
}

TEST(Runner, BadGameFoldersGiveOneClearErrorAndAFailingExit) {
    qvtest::TempFolder folder;
    // The comma before the bracket is a JSON error on the second line of the file, which is why
    // the case below expects "game.json:2:".
    folder.Write("bad/game.json", "{\n  \"scenes\": [\"A\",]\n}");
    folder.Write("noscene/game.json", R"({"scenes": ["Missing"]})");
    folder.Write("emptylist/game.json", R"({"scenes": []})");
    const std::string root = folder.path().string();
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // The noscene folder serves two cases. Played plainly it reaches the listed scene and finds no
    // file for it; with --scene Other it fails earlier, because that name is not in the list at
    // all.
    const std::vector<Case> cases = {
        {{root + "/nothing-here"}, "nothing-here: no such game folder"},
        {{root + "/bad"}, "game.json:2:"},
        {{root + "/noscene"}, "Missing.json: no such scene file"},
        {{root + "/noscene", "--scene", "Other"}, "scene 'Other' is not in the build list"},
        {{root + "/emptylist"}, "the build list is empty"},
    };
    for (const auto& c : cases) {
        const auto result = RunCaptured(c.args);
        EXPECT_EQ(result.code, 1) << c.args[0];
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    }
}

TEST(Runner, PlaysTheGivenOrTheGamesInputScriptAndStopsAtABadOne) {
    qvtest::TempFolder folder;
    folder.Write("game/game.json", R"({"scenes": ["A", "B"]})");
    folder.Write("game/Scenes/A.json", R"({"objects": []})");
    folder.Write("game/Scenes/B.json", R"({"objects": []})");
    // Frame 0 is below the lowest allowed frame, 1. The expected position 2:13 is that very 0: on
    // the second line, two spaces, the brace, the quoted key, the colon and one space fill columns
    // 1 to 12.
    folder.Write("game/input.json", "{\"events\": [\n  {\"frame\": 0, \"tap\": [1, 1]}\n]}");
    // Scene B has a script of its own and scene A has none, so --scene B never meets the broken
    // input.json, while --scene A falls back to it and fails.
    folder.Write("game/Input/B.json", R"({"events": [{"frame": 3, "tap": [5, 5]}]})");
    folder.Write("good.json", R"({"events": [{"frame": 2, "tap": [10, 10]}]})");
    const std::string root = folder.path().string();
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string expected;
    };
    // A bad or missing script ends the run with code 1; the game is not played without its input
    // instead.
    const std::vector<Case> cases = {
        {{root + "/game", "--input", root + "/good.json", "--frames", "5"}, 0,
         "input script " + root + "/good.json, 1 events"},
        {{root + "/game", "--frames", "5"}, 1,
         "game/input.json:2:13: \"frame\" must be a whole number from 1 to"},
        {{root + "/game", "--input", root + "/missing.json"}, 1, "missing.json: cannot open"},
        // A chosen scene plays its own script, and only it.
        {{root + "/game", "--scene", "B", "--frames", "5"}, 0,
         "input script " + root + "/game/Input/B.json, 1 events"},
        {{root + "/game", "--scene", "A", "--frames", "5"}, 1, "game/input.json:2:13:"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a message from an earlier run cannot satisfy a later one.
        engine::LogCapture log;
        const auto result = RunCaptured(c.args);
        EXPECT_EQ(result.code, c.code) << c.args.back();
        // A script that loads is announced in the log, while a bad one is reported on stderr, so
        // the fragment may turn up in either place.
        EXPECT_TRUE(result.err.find(c.expected) != std::string::npos || log.Contains(c.expected))
            << result.err;
    }
}

// The log of a run is on stdout, where `> run.log` keeps it, and in the --log file, line for
// line; the framework's sign-off after each of its messages is left out, and so is the empty
// line before it.
TEST(Runner, ShowsTheLogOnStdoutAndInTheLogFileWithoutTheFrameworksSignOff) {
    qvtest::TempFolder out;
    const std::string file = (out.path() / "run.log").string();
    // Calls Run directly, not through RunCaptured, since stdout has to be captured too and the
    // log's stderr switch must stay as it is: the check on `errors` below shows that log lines do
    // not also go to stderr.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = qvplay::Run({std::string(QV_SOURCE_DIR) + "/samples/demo", "--frames", "30", "--data",
                          (out.path() / "data").string(), "--log", file});
    const std::string shown = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, 0) << errors;
    EXPECT_NE(shown.find("Info: qvplay: Quelvane Demo, scene 'Title', 30 frames\n"), std::string::npos);
    EXPECT_NE(shown.find("Info: Spawned instance of Player 'Visitor'.\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("QV debug logger"), std::string::npos) << shown;
    // Two line ends in a row would be an empty line left behind by a removed sign-off.
    EXPECT_EQ(shown.find("\n\n"), std::string::npos) << shown;
    EXPECT_EQ(errors, "");
    std::ifstream in(file);
    std::stringstream written;
    written << in.rdbuf();
    // Compares the whole texts, so a line missing, added or reordered in either the file or stdout
    // fails.
    EXPECT_EQ(written.str(), shown);
}

// A scene name cannot lead the runner to an input script outside the game's Input folder,
// neither through the name nor through a link inside Input/.
TEST(Runner, ReadsASceneInputScriptOnlyFromInsideTheGamesInputFolder) {
    qvtest::TempFolder folder;
    folder.Write("game/game.json", R"({"scenes": ["A", "Evil"]})");
    folder.Write("game/Scenes/A.json", R"({"objects": []})");
    folder.Write("game/Scenes/Evil.json", R"({"objects": []})");
    // A valid script, so that a run which did read it would succeed and announce it; the failures
    // below can only come from where it lies.
    folder.Write("outside/Evil.json", R"({"events": [{"frame": 1, "tap": [1, 1]}]})");
    const std::string root = folder.path().string();
    for (const std::string& name : {std::string("../outside/Evil"), root + "/outside/Evil"}) {
        engine::LogCapture log;
        const auto result = RunCaptured({root + "/game", "--scene", name, "--frames", "2"});
        // Code 2 marks arguments that are refused before the game is looked at, unlike the 1 given
        // for a game or script that cannot be used.
        EXPECT_EQ(result.code, 2) << name;
        EXPECT_NE(result.err.find("--scene needs a scene name from the build list, not a path"), std::string::npos)
            << result.err;
        EXPECT_FALSE(log.Contains("input script")) << name;
    }
    std::filesystem::create_directories(folder.path() / "game/Input");
    // Here the scene name is a plain one from the build list and passes the option check, so the
    // refusal has to come from following the link to its real place.
    std::filesystem::create_symlink(folder.path() / "outside/Evil.json", folder.path() / "game/Input/Evil.json");
    engine::LogCapture log;
    const auto result = RunCaptured({root + "/game", "--scene", "Evil", "--frames", "2"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("Input/Evil.json: leads outside the game's Input folder"), std::string::npos)
        << result.err;
    EXPECT_FALSE(log.Contains("input script"));
}

// Frame images of the demo as PNG files, every fifth frame; and the window, opened on SDL's
// dummy video driver so that it needs no display, plays a few frames and closes.
TEST(Runner, WritesFrameImagesAndPlaysInAWindow) {
    qvtest::TempFolder out;
    const std::string demo = std::string(QV_SOURCE_DIR) + "/samples/demo";
    // Twenty frames with an image every fifth give frames 5, 10, 15 and 20. The number in the file
    // name is the frame, padded to six digits, so frame 6 must have no file.
    const auto shots = RunCaptured({demo, "--frames", "20", "--data", (out.path() / "data").string(), "--shots",
                                    (out.path() / "shots").string(), "--shot-every", "5"});
    ASSERT_EQ(shots.code, 0) << shots.err;
    for (const char* name : {"frame_000005.png", "frame_000010.png", "frame_000020.png"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(out.path() / "shots" / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(out.path() / "shots" / "frame_000006.png"));

    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The text is copied before setenv, which may change or release the storage that getenv's
    // pointer refers to. After that, `previous` serves only to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto window = RunCaptured({demo, "--window", "--frames", "5", "--data", (out.path() / "data").string()});
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        // A variable that was not set before is removed again, since leaving "dummy" behind would
        // change how later tests open a window.
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(window.code, 0) << window.err;
}

// Sets or clears environment variables while alive, and puts them back after.
class EnvironmentFor {
public:
    // A null value clears the variable, any other sets it. The old value is copied before the
    // change, because getenv's pointer may not outlive it. List each name once: they are put back
    // in list order, so a repeated name would end on the value its first entry gave it.
    explicit EnvironmentFor(std::vector<std::pair<std::string, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value) {
                setenv(name.c_str(), value, 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ~EnvironmentFor() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // nullopt stands for a variable that was not set, which the destructor unsets again; one that
    // was set to an empty text is restored as such.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// With neither a scene nor a frame count the game plays to its end, then each scene that has
// its own input script (and no other), each with frame images, a contact sheet and a line.
TEST(Runner, PlaysTheWholeGameThenEachSceneWithItsOwnScriptAndReportsEachScene) {
    qvtest::TempFolder folder;
    folder.Write("game/game.json", R"({"scenes": ["A", "B", "C"]})");
    for (const char* scene : {"A", "B", "C"}) folder.Write(std::string("game/Scenes/") + scene + ".json", R"({"objects": []})");
    // The event at frame 100 forces the main play to last beyond that frame, which the bounds on
    // mainFrames check.
    folder.Write("game/input.json", R"({"events": [{"frame": 100, "tap": [1, 1]}]})");
    // Only B gets a script of its own, so only B is played a second time, by itself. A appears as
    // the scene the main play starts in, and C is never reached.
    folder.Write("game/Input/B.json", R"({"events": [{"frame": 10, "tap": [5, 5]}]})");
    const std::string root = folder.path().string();
    const std::filesystem::path shots = folder.path() / "shots";
    engine::LogCapture log;
    const auto result = RunCaptured({root + "/game", "--headless", "--shots", shots.string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(log.Contains("qvplay: plays A, B headless"));
    EXPECT_FALSE(log.Contains("scene 'C'"));
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) {
        // This fragment picks the per-scene report lines out of the rest of the log.
        if (entry.message.find(" messages, ") != std::string::npos) lines.push_back(entry.message);
    }
    ASSERT_EQ(lines.size(), 2u);
    // The main play lasts past its script's last event until it has been quiet a while.
    EXPECT_EQ(lines[0].rfind("qvplay: A (main): frames 1-", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("qvplay: B (B): frames 1-", 0), 0u) << lines[1];
    // The first '-' is the one in "frames 1-", and stoi stops at the comma: "frames 1-340, 2
    // messages" gives 340.
    const int mainFrames = std::stoi(lines[0].substr(lines[0].find('-') + 1));
    EXPECT_GT(mainFrames, 100);
    EXPECT_LT(mainFrames, 1000);
    // Contact sheets carry a two-digit number and folders of frame images a plain one, both
    // counted in the order of the plays. No --shot-every is given, so frame 30 depends on the
    // runner's default spacing.
    for (const char* file : {"01-A.png", "02-B.png", "1-A/frame_000030.png", "2-B/frame_000030.png"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(shots / file)) << file;
    }
}

TEST(Runner, AWindowWithoutADisplayFailsWithAClearMessage) {
    // The driver variable is cleared as well, because a dummy driver set from outside would open a
    // window without any display.
    const EnvironmentFor noDisplay({{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}});
    const auto result = RunCaptured({std::string(QV_SOURCE_DIR) + "/samples/demo", "--window"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("--window: there is no display to open a window on"), std::string::npos) << result.err;
}

TEST(RunnerOptions, RejectsBadValues) {
    // Parse returns an error text, empty when the options are accepted. 1e-60 is too small for a
    // float and becomes zero there; 1e-30 is still a positive float, yet it is refused on its own
    // and accepted further down together with --frames.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "0"}, {"--frames", "x"}, {"--dt", "-1"}, {"--dt", "nan"},
        {"--dt", "1e-30"}, {"--dt", "inf"},   {"--dt", "1e-60"}, {"--dt", "0"},
        {"--seed"},        {"--bogus"},       {"a", "b"},         {"--input"},
        {"--shot-every", "0"}, {"--shots"},
        // A scene is one name of the build list, never a path.
        {"--scene", "../../../outside/Evil"}, {"--scene", "/tmp/Evil"}, {"--scene", ".."},
        {"--scene", "a\\b"}, {"--scene", ""}, {"--window", "--headless"}};
    for (const auto& args : bad) {
        RunnerOptions options;
        EXPECT_FALSE(options.Parse(args).empty()) << args[0];
    }
    RunnerOptions options;
    EXPECT_EQ(options.Parse({"game", "--frames", "5", "--dt", "0.5", "--seed", "-2"}), "");
    EXPECT_EQ(options.gameDir, "game");
    EXPECT_EQ(options.frames, 5);
    EXPECT_FLOAT_EQ(options.dt, 0.5f);
    // A value may begin with a dash: -2 is taken as the seed and not as another option.
    EXPECT_EQ(options.seed, -2);
    // A tiny frame time is fine when the frame count is given.
    EXPECT_EQ(options.Parse({"--dt", "1e-30", "--frames", "3"}), "");
    EXPECT_EQ(options.FrameCount(), 3);
}

}  // namespace
}  // namespace qvplay

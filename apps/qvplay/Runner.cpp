#include "apps/qvplay/Runner.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "apps/qvplay/RunnerOptions.h"
#include "apps/qvplay/RunnerPlay.h"
#include "apps/qvplay/RunnerSceneReport.h"
#include "engine/audio/AudioMixdown.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/GameData.h"
#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"
#include "qv/core/QVDebug.h"

namespace qvplay {

namespace {

int Fail(const std::string& message) {
    engine::Log::Flush();
    std::fprintf(stderr, "qvplay: %s\n", message.c_str());
    return 1;
}

// The framework ends every message with the same words; the console leaves them out for the
// run. When the run ends the console shows what it still holds and closes the log file.
struct ConsoleForRun {
    ConsoleForRun() { engine::Log::SetConsoleTrailer(QV::QVDebug::suffix()); }
    ~ConsoleForRun() {
        engine::Log::SetFile("");
        engine::Log::SetConsoleTrailer("");
    }
    ConsoleForRun(const ConsoleForRun&) = delete;
    ConsoleForRun& operator=(const ConsoleForRun&) = delete;
};

// A whole-game headless run keeps every 30th frame (two a second of game time): enough for
// the contact sheets, and cheap to write.
constexpr int kWholeGameShotEvery = 30;

// Writes each scene's contact sheet and prints its line.
bool WriteReport(const RunnerSceneReport& report, const std::filesystem::path& shots) {
    bool written = true;
    engine::Log::Info("qvplay: what each scene did (contact sheets in " + shots.string() + "):");
    const auto& sections = report.sections();
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::filesystem::path sheet = shots / RunnerSceneReport::SheetName(i, sections[i]);
        if (sections[i].sheet.frames() > 0 && !sections[i].sheet.Write(sheet)) written = false;
        engine::Log::Info("qvplay: " + RunnerSceneReport::Line(sections[i]));
    }
    return written;
}

// Whether path, once links and dots are resolved, lies inside folder.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto full = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto root = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto [rootEnd, fullAt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    return rootEnd == root.end() && fullAt != full.end();
}

// The script a run plays when none is given: a chosen scene's own Input/<scene>.json, which
// counts frames from that scene's start, else the game's input.json. A scene's script is only
// ever read from inside Input/, whatever the name or the links in the folder say.
bool DefaultInputScript(const RunnerOptions& options, std::filesystem::path& file, std::string& error) {
    const std::filesystem::path game(options.gameDir);
    file = game / "input.json";
    if (options.scene.empty()) return true;
    const std::filesystem::path folder = game / "Input";
    std::filesystem::path own = folder / (options.scene + ".json");
    if (!engine::GameData::IsSceneName(options.scene)) {
        error = "scene '" + options.scene + "' is not a scene name";
        return false;
    }
    if (!std::filesystem::exists(own)) return true;
    if (!IsInside(own, folder)) {
        error = own.string() + ": leads outside the game's Input folder";
        return false;
    }
    file = std::move(own);
    return true;
}

// Where a window can be opened: an X or Wayland display, or an SDL video driver chosen by
// name (the dummy driver of the tests among them).
bool DisplayExists() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && value[0] != '\0') return true;
    }
    return false;
}

// A run's data folder: the one given, or a fresh one removed after the run, so that two runs
// start from the same (empty) saves and preferences.
class DataFolder {
public:
    explicit DataFolder(const std::string& given) : path_(given) {
        if (!path_.empty()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "qvplay-data-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
            owned_ = true;
        }
    }
    ~DataFolder() {
        std::error_code ec;
        if (owned_) std::filesystem::remove_all(path_, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // A play's own folder in a fresh one; the given folder is shared by every play.
    std::filesystem::path For(const std::string& play) const { return owned_ ? path_ / play : path_; }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

struct PlanItem {
    std::string scene;
    std::filesystem::path script;  // empty: none
};

// A whole-game run plays the first scene with the game's script, then each scene of the build
// list that has a script of its own; a chosen scene plays alone.
bool Plan(const RunnerOptions& options, const engine::GameData& game, bool scripted, std::vector<PlanItem>& plays,
          std::string& error) {
    auto scriptOf = [&](const RunnerOptions& o, std::filesystem::path& file) {
        file = o.inputFile;
        if (!scripted) return true;
        if (file.empty() && !DefaultInputScript(o, file, error)) return false;
        if (o.inputFile.empty() && !std::filesystem::exists(file)) file.clear();
        return true;
    };
    const std::string first = options.scene.empty() ? (game.scenes.empty() ? "" : game.scenes.front()) : options.scene;
    if (first.empty()) {
        error = options.gameDir + "/game.json: the build list is empty";
        return false;
    }
    if (std::find(game.scenes.begin(), game.scenes.end(), first) == game.scenes.end()) {
        error = "scene '" + first + "' is not in the build list of " + options.gameDir + "/game.json";
        return false;
    }
    PlanItem main{first, {}};
    if (!scriptOf(options, main.script)) return false;
    plays.push_back(std::move(main));
    if (!options.WholeGame() || !scripted) return true;
    for (const std::string& scene : game.scenes) {
        RunnerOptions own = options;
        own.scene = scene;
        own.inputFile.clear();
        std::filesystem::path file;
        if (!DefaultInputScript(own, file, error)) return false;
        if (file.parent_path().filename() == "Input" && std::filesystem::exists(file)) plays.push_back({scene, file});
    }
    return true;
}

}  // namespace

int Run(const std::vector<std::string>& args) {
    RunnerOptions options;
    if (std::string error = options.Parse(args); !error.empty()) {
        std::fprintf(stderr, "qvplay: %s\n%s", error.c_str(), RunnerOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(RunnerOptions::Usage().c_str(), stdout);
        return 0;
    }
    const ConsoleForRun console;
    if (!options.logFile.empty() && !engine::Log::SetFile(options.logFile)) {
        return Fail(options.logFile + ": cannot open the log file");
    }

    QV::RegisterAllTypes();
    Game::RegisterGameTypes();

    if (!std::filesystem::is_directory(options.gameDir)) {
        return Fail(options.gameDir + ": no such game folder");
    }
    engine::GameData game;
    std::string error;
    if (!game.Load(options.gameDir, error)) return Fail(error);
    const bool display = DisplayExists();
    if (options.window && !display) {
        return Fail("--window: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are "
                    "not set); leave --window out to play headless");
    }
    const bool window = options.window || (options.WholeGame() && !options.headless && display);
    // In a window the person plays, unless input scripts are asked for.
    const bool scripted = !window || !options.inputFile.empty();
    std::vector<PlanItem> plan;
    if (!Plan(options, game, scripted, plan, error)) return Fail(error);
    const DataFolder data(options.dataDir);
    if (data.path().empty()) return Fail("cannot make a fresh data folder; give one with --data");

    // A whole game played headless shows what happened: frame images and a contact sheet of
    // each scene, and a line for each.
    const bool report = options.WholeGame() && !window;
    const std::filesystem::path shots = !options.shotsDir.empty() ? options.shotsDir : report ? "qvplay-out" : "";
    const int shotEvery = options.shotEvery > 0 ? options.shotEvery : report ? kWholeGameShotEvery : 1;
    RunnerSceneReport scenes;

    // The sound of the run is recorded only when asked for, and never outlives it.
    struct Recording {
        explicit Recording(bool on) {
            if (on) engine::AudioMixdown::Start(44100, true);
        }
        ~Recording() { engine::AudioMixdown::Stop(); }
    } recording(!options.audioFile.empty());

    if (plan.size() > 1) {
        std::string names;
        for (const auto& play : plan) names += (names.empty() ? "" : ", ") + play.scene;
        engine::Log::Info("qvplay: plays " + names + (window ? " in a window" : " headless") +
                          (shots.empty() ? std::string() : ", frame images in " + shots.string()));
    }
    for (size_t i = 0; i < plan.size(); ++i) {
        const std::string label = plan.size() > 1 ? std::to_string(i + 1) + "-" + plan[i].scene : plan[i].scene;
        RunnerPlay::Setup setup;
        setup.scene = plan[i].scene;
        setup.script = plan[i].script;
        setup.dataFolder = data.For(label);
        setup.framesFolder = shots.empty() || plan.size() == 1 ? shots : shots / label;
        setup.shotEvery = shotEvery;
        setup.dt = options.dt;
        setup.seed = options.seed.value_or(0);
        setup.window = window;
        setup.untilOver = options.frames < 0 && scripted;
        setup.frames = options.frames >= 0 || setup.untilOver ? options.FrameCount() : -1;
        setup.report = report ? &scenes : nullptr;
        setup.label = i == 0 ? "main" : plan[i].scene;
        if (window && !scripted && plan.size() > 1 && i == 0) {
            engine::Log::Info("qvplay: close the window to end the play");
        }
        RunnerPlay play(game, std::move(setup));
        if (const int code = play.Play(); code != 0) return code;
        if (play.end() == RunnerPlay::End::Quit) break;
    }
    if (report && !WriteReport(scenes, shots)) return Fail(shots.string() + ": cannot write the contact sheets");

    if (!options.audioFile.empty()) {
        const std::string wav = engine::WriteWavImage(engine::AudioMixdown::recording(), engine::AudioMixdown::kChannels,
                                                      engine::AudioMixdown::sampleRate());
        if (!engine::Storage::WriteFileAtomic(options.audioFile, wav)) {
            return Fail(options.audioFile + ": cannot write the sound of the run");
        }
    }
    return 0;
}

}  // namespace qvplay

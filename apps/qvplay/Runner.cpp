#include "apps/qvplay/Runner.h"

#include <cstdio>
#include <filesystem>

#include "apps/qvplay/DemoTypes.h"
#include "apps/qvplay/RunnerOptions.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace qvplay {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvplay: %s\n", message.c_str());
    return 1;
}

// Plays the given input script, or the game's input.json when there is one.
bool AddInputScript(engine::Host& host, const RunnerOptions& options, std::string& error) {
    const bool given = !options.inputFile.empty();
    const std::filesystem::path file = given ? std::filesystem::path(options.inputFile)
                                             : std::filesystem::path(options.gameDir) / "input.json";
    if (!given && !std::filesystem::exists(file)) return true;
    engine::InputScript script;
    if (!engine::InputScript::Load(file, &host.input(), script, error)) return false;
    engine::Log::Info("qvplay: input script " + file.string() + ", " +
                      std::to_string(script.events.size()) + " events");
    host.AddModule(std::make_unique<engine::ScriptedInputDevice>(std::move(script)));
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
    if (options.window) {
        return Fail("--window needs the windowed renderer, which this build does not have yet");
    }
    if (!options.logFile.empty() && !engine::Log::SetFile(options.logFile)) {
        return Fail(options.logFile + ": cannot open the log file");
    }

    QV::RegisterAllTypes();
    Game::RegisterGameTypes();
    RegisterDemoTypes();

    engine::HostOptions hostOptions;
    hostOptions.frameTime = options.dt;
    hostOptions.dataFolder = options.dataDir;
    engine::Host host(hostOptions);
    std::string error;
    if (!std::filesystem::is_directory(options.gameDir)) {
        return Fail(options.gameDir + ": no such game folder");
    }
    if (!host.LoadGame(options.gameDir, error)) return Fail(error);
    if (options.seed) engine::Random::InitState(*options.seed);
    if (!AddInputScript(host, options, error)) return Fail(error);

    const auto& scenes = host.game().scenes;
    const std::string scene = options.scene.empty() ? (scenes.empty() ? "" : scenes.front()) : options.scene;
    if (scene.empty()) return Fail(options.gameDir + "/game.json: the build list is empty");
    if (host.scenes().GetBuildIndex(scene) < 0) {
        return Fail("scene '" + scene + "' is not in the build list of " + options.gameDir + "/game.json");
    }
    if (!std::filesystem::is_regular_file(host.game().ScenePath(scene))) {
        return Fail(host.game().ScenePath(scene).string() + ": no such scene file");
    }
    host.scenes().LoadScene(scene);

    const int frames = options.FrameCount();
    engine::Log::Info("qvplay: " + host.game().productName + ", scene '" + scene + "', " +
                      std::to_string(frames) + " frames");
    host.Step();  // opens the scene
    if (!host.scenes().GetSceneByName(scene)) return Fail("scene '" + scene + "' could not be opened");
    for (int i = 1; i < frames; ++i) host.Step();
    engine::Log::Info("qvplay: done after " + std::to_string(frames) + " frames");
    engine::Log::SetFile("");
    return 0;
}

}  // namespace qvplay

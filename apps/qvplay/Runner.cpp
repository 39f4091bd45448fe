#include "apps/qvplay/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "apps/qvplay/DemoTypes.h"
#include "apps/qvplay/RunnerOptions.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace qvplay {

namespace {

constexpr float kDefaultSeconds = 5.0f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvplay: %s\n", message.c_str());
    return 1;
}

// The window plays in real time: each frame advances by the time the last one took, and the
// loop waits out the rest of a 60th of a second. It ends when the player closes the window or
// after the frames asked for.
void PlayInWindow(engine::Host& host, int frames) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    for (int i = 1; frames < 0 || i < frames; ++i) {
        if (host.renderer().quitRequested()) break;
        const auto now = Clock::now();
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        const auto spent = Clock::now() - now;
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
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
    if (!options.shotsDir.empty() && !host.renderer().WriteFrames(options.shotsDir, options.shotEvery)) {
        return Fail(options.shotsDir + ": cannot make the folder for frame images");
    }
    if (options.window && !host.renderer().OpenWindow(host.game().productName, error)) {
        return Fail("--window: " + error);
    }

    // In a window the game plays until it is closed, unless a frame count is given.
    const int frames = options.frames >= 0 ? options.frames
                       : options.window    ? -1
                                           : static_cast<int>(kDefaultSeconds / options.dt + 0.5f);
    engine::Log::Info("qvplay: " + host.game().productName + ", scene '" + scene + "', " +
                      (frames < 0 ? std::string("until the window closes") : std::to_string(frames) + " frames"));
    host.Step();  // opens the scene
    if (!host.scenes().GetSceneByName(scene)) return Fail("scene '" + scene + "' could not be opened");
    if (options.window) {
        PlayInWindow(host, frames);
    } else {
        for (int i = 1; i < frames; ++i) host.Step();
    }
    engine::Log::Info("qvplay: done after " + std::to_string(host.clock().frameCount()) + " frames");
    engine::Log::SetFile("");
    return 0;
}

}  // namespace qvplay

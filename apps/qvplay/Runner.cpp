#include "apps/qvplay/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "apps/qvplay/DemoTypes.h"
#include "apps/qvplay/RunnerOptions.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixdown.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/input/SdlInputDevice.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrameTimes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace qvplay {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "qvplay: %s\n", message.c_str());
    return 1;
}

// The script a run plays when none is given: a chosen scene's own Input/<scene>.json, which
// counts frames from that scene's start, else the game's input.json.
std::filesystem::path DefaultInputScript(const RunnerOptions& options) {
    const std::filesystem::path game(options.gameDir);
    if (!options.scene.empty()) {
        std::filesystem::path own = game / "Input" / (options.scene + ".json");
        if (std::filesystem::exists(own)) return own;
    }
    return game / "input.json";
}

// Plays the given input script, or the default one when there is one.
bool AddInputScript(engine::Host& host, const RunnerOptions& options, std::string& error) {
    const bool given = !options.inputFile.empty();
    const std::filesystem::path file =
        given ? std::filesystem::path(options.inputFile) : DefaultInputScript(options);
    if (!given && !std::filesystem::exists(file)) return true;
    engine::InputScript script;
    if (!engine::InputScript::Load(file, &host.input(), script, error)) return false;
    engine::Log::Info("qvplay: input script " + file.string() + ", " +
                      std::to_string(script.events.size()) + " events");
    host.AddModule(std::make_unique<engine::ScriptedInputDevice>(std::move(script)));
    return true;
}

// The window plays in real time: each frame advances by the time the last one took, and the
// loop waits out the rest of a 60th of a second. It ends when the player closes the window or
// after the frames asked for, and tells how long its frames took to make.
void PlayInWindow(engine::Host& host, int frames, const engine::SdlInputDevice& device) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    engine::FrameTimes times;
    for (int i = 1; frames < 0 || i < frames; ++i) {
        if (host.renderer().quitRequested() || device.quitRequested()) break;
        if (engine::Application::quitRequested()) break;
        const auto now = Clock::now();
        host.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        const auto spent = Clock::now() - now;
        times.Add(std::chrono::duration<double, std::milli>(spent).count());
        if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
    }
    engine::Log::Info("qvplay: frame times, " + times.Summary());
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

    engine::ProcessState::ResetForNewGame();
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
    if (!options.shotsDir.empty() && !host.renderer().WriteFrames(options.shotsDir, options.shotEvery)) {
        return Fail(options.shotsDir + ": cannot make the folder for frame images");
    }
    // The window is played with the keyboard, mouse, touches and controllers.
    engine::SdlInputDevice* device = nullptr;
    if (options.window) {
        if (!host.renderer().OpenWindow(host.game().productName, error)) return Fail("--window: " + error);
        auto sdl = engine::SdlInputDevice::Create(error);
        if (!sdl) return Fail("--window: " + error);
        device = sdl.get();
        host.AddModule(std::move(sdl));
        host.AddModule(std::make_unique<engine::AudioDevice>());
    }
    // The sound of the run is recorded only when asked for, and never outlives it.
    struct Recording {
        explicit Recording(bool on) {
            if (on) engine::AudioMixdown::Start(44100, true);
        }
        ~Recording() { engine::AudioMixdown::Stop(); }
    } recording(!options.audioFile.empty());

    // In a window the game plays until it is closed, unless a frame count is given.
    const int frames = options.window && options.frames < 0 ? -1 : options.FrameCount();
    engine::Log::Info("qvplay: " + host.game().productName + ", scene '" + scene + "', " +
                      (frames < 0 ? std::string("until the window closes") : std::to_string(frames) + " frames"));
    host.Step();  // opens the scene
    if (!host.scenes().GetSceneByName(scene)) return Fail("scene '" + scene + "' could not be opened");
    if (options.window) {
        PlayInWindow(host, frames, *device);
    } else {
        for (int i = 1; i < frames && !engine::Application::quitRequested(); ++i) host.Step();
    }
    engine::Log::Info("qvplay: done after " + std::to_string(host.clock().frameCount()) + " frames");
    if (!options.audioFile.empty()) {
        const std::string wav = engine::WriteWavImage(engine::AudioMixdown::recording(), engine::AudioMixdown::kChannels,
                                                      engine::AudioMixdown::sampleRate());
        if (!engine::Storage::WriteFileAtomic(options.audioFile, wav)) {
            return Fail(options.audioFile + ": cannot write the sound of the run");
        }
    }
    engine::Log::SetFile("");
    return 0;
}

}  // namespace qvplay

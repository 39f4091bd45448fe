#include "apps/qvplay/RunnerPlay.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#include "apps/qvplay/RunnerSceneReport.h"
#include "apps/qvplay/SlowestFrames.h"
#include "apps/qvplay/ScenePreloads.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/input/SdlInputDevice.h"
#include "engine/platform/Application.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrameTimes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"

namespace qvplay {

namespace {

// Frames the end has to hold before the play counts as over: a list often starts a frame or
// two after the one before it ends, or after a scene opens, and a game's own scripts may
// wait a few seconds before they act (the arcade's game over).
constexpr int kOverFrames = 240;

int Fail(const std::string& message) {
    engine::Log::Flush();
    std::fprintf(stderr, "qvplay: %s\n", message.c_str());
    return 1;
}

bool AnyRunning(const std::vector<QV::ActiveList>& lists) {
    for (const auto& list : lists) {
        if (list.IsRunning()) return true;
    }
    return false;
}

bool ListsRun() {
    const QV::ActionListManager* scenes = QV::KickStarter::actionListManager();
    const QV::ActionListAssetManager* assets = QV::KickStarter::actionListAssetManager();
    return (scenes && AnyRunning(scenes->activeLists)) || (assets && AnyRunning(assets->activeLists));
}

// Headless, a frame takes no time of its own: a save begun on the worker thread is finished
// writing within the frame that began it, so that it reports in the same frame of every run
// whatever the disk does, and a list waiting for it goes on in the same frame too.
void FinishSaveWorkers(std::vector<QV::SaveOperation*>& operations) {
    operations.clear();
    QV::SaveSystem* saves = QV::KickStarter::saveSystem();
    if (!saves) return;
    saves->GetComponents(operations);
    for (QV::SaveOperation* operation : operations) operation->FinishWorker();
}

// A save written on the worker thread is only done once the main thread has taken its
// outcome: wait for every worker still writing, then step a frame so each hands its outcome
// over and reports. A finished save may start a queued one, hence the loop (bounded, so that
// a save that never began cannot hold the runner).
template <class StepFn>
void FinishPendingSaves(StepFn step) {
    constexpr int kMaxRounds = 16;
    std::vector<QV::SaveOperation*> pending;
    for (int round = 0; round < kMaxRounds; ++round) {
        FinishSaveWorkers(pending);
        if (pending.empty()) return;
        step();
    }
}

}  // namespace

RunnerPlay::RunnerPlay(const engine::GameData& game, Setup setup) : game_(game), setup_(std::move(setup)) {}

int RunnerPlay::Play() {
    // Each play is a new game: nothing the previous one left in process-wide state carries over.
    engine::ProcessState::ResetForNewGame();
    engine::HostOptions hostOptions;
    hostOptions.frameTime = setup_.dt;
    hostOptions.dataFolder = setup_.dataFolder;
    engine::Host host(hostOptions);
    host.UseGame(game_);
    // Each play starts from the same random state, whatever ran before it.
    engine::Random::InitState(setup_.seed);

    std::string error;
    engine::ScriptedInputDevice* script = nullptr;
    if (!setup_.script.empty()) {
        engine::InputScript events;
        if (!engine::InputScript::Load(setup_.script, &host.input(), events, error)) return Fail(error);
        engine::Log::Info("qvplay: input script " + setup_.script.string() + ", " +
                          std::to_string(events.events.size()) + " events");
        auto device = std::make_unique<engine::ScriptedInputDevice>(std::move(events));
        script = device.get();
        host.AddModule(std::move(device));
    }
    if (!std::filesystem::is_regular_file(game_.ScenePath(setup_.scene))) {
        return Fail(game_.ScenePath(setup_.scene).string() + ": no such scene file");
    }
    host.scenes().LoadScene(setup_.scene);
    if (!setup_.framesFolder.empty() && !host.renderer().WriteFrames(setup_.framesFolder, setup_.shotEvery)) {
        return Fail(setup_.framesFolder.string() + ": cannot make the folder for frame images");
    }
    // The window is played with the keyboard, mouse, touches and controllers.
    engine::SdlInputDevice* person = nullptr;
    if (setup_.window) {
        if (!host.renderer().OpenWindow(game_.productName, error)) return Fail("--window: " + error);
        auto sdl = engine::SdlInputDevice::Create(error);
        if (!sdl) return Fail("--window: " + error);
        person = sdl.get();
        host.AddModule(std::move(sdl));
        host.AddModule(std::make_unique<engine::AudioDevice>());
    }

    const int frames = setup_.frames;
    engine::Log::Info("qvplay: " + game_.productName + ", scene '" + setup_.scene + "', " +
                      (setup_.untilOver ? "until the play is over, at most " + std::to_string(frames) + " frames"
                       : frames >= 0    ? std::to_string(frames) + " frames"
                                        : std::string("until the window closes")));

    // Real time in a window: each frame advances by the time the last one took, and the loop
    // waits out the rest of a 60th of a second. Headless, the fixed frame time.
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto last = Clock::now();
    engine::FrameTimes times;
    SlowestFrames slowest;
    std::vector<QV::SaveOperation*> saveWorkers;
    ScenePreloads preloads(game_);
    auto step = [&]() {
        preloads.Watch(host.scenes());
        if (setup_.window) {
            const auto now = Clock::now();
            host.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        } else {
            host.Step();
            FinishSaveWorkers(saveWorkers);
        }
        engine::Log::EndFrame();
        if (!setup_.report) return;
        const engine::Scene* active = host.scenes().GetActiveScene();
        const int frame = host.clock().frameCount();
        setup_.report->At(setup_.label, active ? active->name : setup_.scene, frame);
        if (setup_.shotEvery > 0 && frame % setup_.shotEvery == 0) {
            if (const engine::FrameImage* image = host.renderer().LastFrameImage()) setup_.report->AddFrame(*image);
        }
    };

    if (setup_.report) setup_.report->At(setup_.label, setup_.scene, 1);
    step();  // opens the scene
    if (!host.scenes().GetSceneByName(setup_.scene)) return Fail("scene '" + setup_.scene + "' could not be opened");
    int overFor = 0;
    end_ = End::Frames;
    for (int i = 1; frames < 0 || i < frames; ++i) {
        if (person && (host.renderer().quitRequested() || person->quitRequested())) {
            end_ = End::Closed;
            break;
        }
        if (engine::Application::quitRequested()) {
            end_ = End::Quit;
            break;
        }
        if (setup_.untilOver) {
            overFor = (!script || script->finished()) && !ListsRun() ? overFor + 1 : 0;
            if (overFor >= kOverFrames) {
                end_ = End::Over;
                break;
            }
        }
        const auto started = Clock::now();
        step();
        if (setup_.window) {
            const auto spent = Clock::now() - started;
            const double milliseconds = std::chrono::duration<double, std::milli>(spent).count();
            times.Add(milliseconds);
            slowest.Add(host.clock().frameCount(), milliseconds);
            if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
        }
    }
    FinishPendingSaves(step);
    if (setup_.window) {
        engine::Log::Info("qvplay: frame times, " + times.Summary());
        engine::Log::Info("qvplay: slowest frames: " + slowest.Summary());
    }
    engine::Log::Info("qvplay: done after " + std::to_string(host.clock().frameCount()) + " frames");
    return 0;
}

}  // namespace qvplay

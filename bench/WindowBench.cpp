// Showing frames in a window; needs a display (run it under xvfb-run where there is none).
//
// BM_ShowFrame: one 1280 x 720 frame shown per iteration, by the window as it is now (a plain
// framebuffer in the window's own pixel format: a copy and an update), against the two other
// ways: an SDL renderer with a streaming texture, and the way it was (SDL's accelerated
// window surface, the frame converted from RGBA into it).
//
// BM_SampleInAWindow: the bundled sample played in a window for 1,200 frames in real time with
// its input script, each frame timed and paced as the runner times and paces it; the counters
// are the frame-time percentiles the runner prints at the end of a --window run, and the worst
// frame against its goal of 33 ms.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/qvplay/ScenePreloads.h"
#include "samples/demo/src/DemoTypes.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/FrameTimes.h"
#include "engine/render/GameWindow.h"
#include "engine/scene/SceneManager.h"
#include "game/GameScripts.h"
#include "qv/core/CoreTypes.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The sample's main chain to the cellar and past its scene change, and the worst frame allowed.
constexpr int kFrames = 1200;
constexpr double kWorstGoalMs = 33.0;

std::vector<std::uint32_t> Frame() {
    std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    return pixels;
}

bool HaveDisplay(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    state.SkipWithError("no display: run this benchmark under xvfb-run");
    return false;
}

void ShowThroughGameWindow(benchmark::State& state) {
    std::string error;
    auto window = engine::GameWindow::Open("Bench", kWidth, kHeight, error);
    if (!window) return state.SkipWithError(error.c_str());
    const auto pixels = Frame();
    for (auto _ : state) {
        window->PollEvents();
        window->Show(pixels.data(), kWidth, kHeight);
    }
}

void ShowThroughStreamingTexture(benchmark::State& state) {
    SDL_Window* window = SDL_CreateWindow("Bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight)
                                    : nullptr;
    if (texture) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        state.SetLabel(info.name);
        const auto pixels = Frame();
        for (auto _ : state) {
            SDL_PumpEvents();
            SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

// The way it was: an RGBA frame blitted into SDL's accelerated window surface.
void ShowThroughAcceleratedSurface(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    SDL_Window* window = SDL_CreateWindow("Bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* target = window ? SDL_GetWindowSurface(window) : nullptr;
    if (target && frame) {
        for (auto _ : state) {
            SDL_PumpEvents();
            SDL_BlitScaled(frame, nullptr, target, nullptr);
            SDL_UpdateWindowSurface(window);
        }
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

void BM_ShowFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    if (!HaveDisplay(state)) return;
    switch (state.range(0)) {
        case 0:
            ShowThroughGameWindow(state);
            break;
        case 1:
            ShowThroughStreamingTexture(state);
            break;
        default:
            ShowThroughAcceleratedSurface(state);
            break;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_ShowFrame)->ArgName("way")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SampleInAWindow(benchmark::State& state) {
    engine::Log::SetStderr(false);
    QV::RegisterAllTypes();
    Game::RegisterGameTypes();
    qvplay::RegisterDemoTypes();
    const std::filesystem::path game = std::filesystem::path(QV_SOURCE_DIR) / "samples/demo";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "qv-window-bench";
    engine::FrameTimes times;
    for (auto _ : state) {
        engine::HostOptions options;
        options.dataFolder = data;
        engine::Host host(options);
        std::string error;
        if (!host.LoadGame(game, error)) return state.SkipWithError(error.c_str());
        engine::InputScript script;
        if (engine::InputScript::Load(game / "input.json", &host.input(), script, error))
            host.AddModule(std::make_unique<engine::ScriptedInputDevice>(std::move(script)));
        host.scenes().LoadScene(host.game().scenes.front());
        if (!host.renderer().OpenWindow("Bench", error)) return state.SkipWithError(error.c_str());
        // As the runner plays: each scene's images are decoded ahead.
        qvplay::ScenePreloads preloads(host.game());
        preloads.Watch(host.scenes());
        host.Step();
        // Paced as the runner paces a window: each frame advances by the time the last one
        // took and waits out the rest of a 60th of a second, so that work handed to other
        // threads (a save's writing) has the time it has in play.
        constexpr auto kFrame = std::chrono::microseconds(16667);
        auto last = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            preloads.Watch(host.scenes());
            host.Step(std::chrono::duration<float>(t0 - last).count());
            last = t0;
            const auto spent = std::chrono::steady_clock::now() - t0;
            times.Add(std::chrono::duration<double, std::milli>(spent).count());
            if (spent < kFrame) std::this_thread::sleep_for(kFrame - spent);
        }
    }
    std::filesystem::remove_all(data);
    state.counters["mean_ms"] = times.Mean();
    state.counters["p50_ms"] = times.Percentile(0.5);
    state.counters["p90_ms"] = times.Percentile(0.9);
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["worst_ms"] = times.Worst();
    // At most 1: the worst frame within two frames' budget.
    state.counters["worst_vs_goal"] = times.Worst() / kWorstGoalMs;
}
BENCHMARK(BM_SampleInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Drawing a 1280 x 720 frame in software.
//
// The sample-like frame: an opaque background, 200 sprites of 24 to 192 pixels (three in
// eight scaled, every fifth turned by 30 degrees), 25 GUI boxes and 25 labels. It is drawn by
// our renderer and, in the same iterations, by the references: SDL's own software renderer,
// a plain scalar fixed-point loop, and the memory floor of writing the pixels the quads
// touch. The counters give each reference's time and our time as a share of it.
//
// Also: the quad filler's cost per covered pixel on large turned quads against the same
// references; RenderBench's older frame (a camera clear, 200 textured 64 px quads, a fifth of
// them turned, and 50 GUI commands) with and without turning it into an image; and turning
// the GUI's commands into drawing commands.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bench/AllocationCounter.h"
#include "bench/RenderReference.h"
#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Clock = std::chrono::steady_clock;
using Textures = std::vector<std::unique_ptr<engine::Texture2D>>;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// A sprite: opaque in the middle, fading out over its outer eighth, clear in the corners.
std::unique_ptr<engine::Texture2D> SpriteTexture(int size, int seed) {
    auto tex = std::make_unique<engine::Texture2D>(size, size);
    std::vector<engine::Color32> px(static_cast<size_t>(size * size));
    const float half = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float a = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
            px[static_cast<size_t>(y * size + x)] = engine::Color32(
                static_cast<std::uint8_t>(seed * 37), static_cast<std::uint8_t>(x * 255 / size),
                static_cast<std::uint8_t>(y * 255 / size), static_cast<std::uint8_t>(a * 255));
        }
    }
    tex->SetPixels32(px);
    return tex;
}

std::unique_ptr<engine::Texture2D> Background() {
    auto tex = std::make_unique<engine::Texture2D>(kWidth, kHeight);
    std::vector<engine::Color32> px(static_cast<size_t>(kWidth * kHeight));
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = engine::Color32(static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i / kWidth % 256), 90, 255);
    tex->SetPixels32(px);
    return tex;
}

void RecordGUI() {
    engine::GUI::BeginFrame();
    for (int i = 0; i < 25; ++i) {
        const float x = static_cast<float>(i % 5) * 250.0f;
        const float y = static_cast<float>(i / 5) * 140.0f;
        engine::GUI::Box({x, y, 200, 40}, "");
        engine::GUI::Label({x + 8, y + 8, 190, 30}, "Menu entry " + std::to_string(i));
    }
}

std::array<engine::Vector2, 4> Turned(engine::Vector2 centre, float w, float h, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    auto at = [&](float x, float y) { return centre + engine::Vector2(x * c - y * s, x * s + y * c); };
    return {at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)};
}

// The sample-like frame, GUI included.
struct SampleFrame {
    Textures sprites;
    std::unique_ptr<engine::Texture2D> background = Background();
    engine::GUIRenderer gui;
    engine::DrawList list;

    SampleFrame() {
        engine::Log::SetStderr(false);
        const int sizes[] = {24, 48, 96, 192};
        for (int i = 0; i < 8; ++i) sprites.push_back(SpriteTexture(sizes[i % 4], i));
        list.Reset(kWidth, kHeight);
        list.Clear({0, 0, kWidth, kHeight}, {0.1f, 0.1f, 0.1f, 1});
        list.Rectangle({0, 0, kWidth, kHeight}, background.get(), {0, 0, 1, 1}, engine::Color::white());
        for (int i = 0; i < 200; ++i) {
            const engine::Texture2D* t = sprites[static_cast<size_t>(i % 8)].get();
            float size = static_cast<float>(t->width());
            if (i % 8 < 3) size *= i % 2 ? 1.5f : 0.75f;  // three in eight scaled
            const float x = static_cast<float>((i * 97) % (kWidth - 200));
            const float y = static_cast<float>((i * 53) % (kHeight - 200));
            if (i % 5 == 0) {
                list.Quad(Turned({x + size / 2, y + size / 2}, size, size, 30), t, {0, 0, 1, 1},
                          engine::Color::white());
            } else {
                list.Rectangle({x, y, size, size}, t, {0, 0, 1, 1}, engine::Color::white());
            }
        }
        RecordGUI();
        gui.Draw(engine::GUI::commands(), list);
    }
};

// Ours and one reference in the same iterations; the time reported is ours.
template <class Reference>
void AgainstReference(benchmark::State& state, const char* name, std::function<void()> ours,
                      Reference reference) {
    double oursMs = 0, refMs = 0;
    ours();
    reference();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        reference();
        const auto t2 = Clock::now();
        oursMs += Millis(t1 - t0);
        refMs += Millis(t2 - t1);
        state.SetIterationTime((t1 - t0).count() * 1e-9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[std::string(name) + "_ms"] = refMs / n;
    state.counters["ours_per_" + std::string(name)] = oursMs / refMs;
}

void BM_SampleFrameAgainstSdl(benchmark::State& state) {
    SampleFrame frame;
    engine::SoftwareRasterizer raster;
    qvbench::SdlReference sdl(kWidth, kHeight);
    AgainstReference(state, "sdl", [&] { raster.Render(frame.list); }, [&] { sdl.Draw(frame.list); });
}
BENCHMARK(BM_SampleFrameAgainstSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SampleFrameAgainstScalarLoop(benchmark::State& state) {
    SampleFrame frame;
    engine::SoftwareRasterizer raster;
    qvbench::ScalarReference scalar(kWidth, kHeight);
    AgainstReference(state, "scalar", [&] { raster.Render(frame.list); },
                     [&] { scalar.Draw(frame.list); });
}
BENCHMARK(BM_SampleFrameAgainstScalarLoop)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SampleFrameAgainstMemoryFloor(benchmark::State& state) {
    SampleFrame frame;
    engine::SoftwareRasterizer raster;
    qvbench::ScalarReference floor(kWidth, kHeight);
    floor.Draw(frame.list, true);
    AgainstReference(state, "floor", [&] { raster.Render(frame.list); }, [&] { floor.Floor(); });
}
BENCHMARK(BM_SampleFrameAgainstMemoryFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Allocations per frame once the uploads are made.
void BM_SampleFrameAllocations(benchmark::State& state) {
    SampleFrame frame;
    engine::SoftwareRasterizer raster;
    raster.Render(frame.list);
    qvbench::MeasureAllocations(state, [&] { raster.Render(frame.list); });
}
BENCHMARK(BM_SampleFrameAllocations)->Unit(benchmark::kMillisecond);

// Large turned quads, textured and blended: the filler's cost per covered pixel.
void BM_TurnedQuadFillPerPixel(benchmark::State& state) {
    engine::Log::SetStderr(false);
    auto texture = SpriteTexture(256, 3);
    texture->filterMode = state.range(0) ? engine::FilterMode::Bilinear : engine::FilterMode::Point;
    engine::DrawList list;
    list.Reset(kWidth, kHeight);
    for (int i = 0; i < 6; ++i)
        list.Quad(Turned({200.0f + 180.0f * i, 360}, 300, 300, 10.0f + 13.0f * i), texture.get(),
                  {0, 0, 1, 1}, engine::Color::white());
    engine::SoftwareRasterizer raster;
    qvbench::ScalarReference reference(kWidth, kHeight);
    reference.Draw(list, true);
    const double pixels = 6 * 300.0 * 300.0;
    double scalarMs = 0, floorMs = 0, oursMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        raster.Render(list);
        const auto t1 = Clock::now();
        reference.Draw(list);
        const auto t2 = Clock::now();
        reference.Floor();
        const auto t3 = Clock::now();
        oursMs += Millis(t1 - t0), scalarMs += Millis(t2 - t1), floorMs += Millis(t3 - t2);
        state.SetIterationTime((t1 - t0).count() * 1e-9);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ns_per_pixel"] = oursMs / n * 1e6 / pixels;
    state.counters["scalar_ns_per_pixel"] = scalarMs / n * 1e6 / pixels;
    state.counters["floor_ns_per_pixel"] = floorMs / n * 1e6 / pixels;
    state.counters["ours_per_scalar"] = oursMs / scalarMs;
}
BENCHMARK(BM_TurnedQuadFillPerPixel)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// RenderBench's older frame.
Textures MakeTextures() {
    Textures out;
    for (int t = 0; t < 10; ++t) {
        auto tex = std::make_unique<engine::Texture2D>(64, 64);
        std::vector<engine::Color32> px(64 * 64);
        for (int i = 0; i < 64 * 64; ++i) {
            px[static_cast<size_t>(i)] = engine::Color32(
                static_cast<std::uint8_t>(t * 25), static_cast<std::uint8_t>(i % 64 * 4),
                static_cast<std::uint8_t>(i / 64 * 4), (i % 7) ? 255 : 128);
        }
        tex->SetPixels32(px);
        out.push_back(std::move(tex));
    }
    return out;
}

void FillScene(engine::DrawList& list, const Textures& textures) {
    list.Reset(kWidth, kHeight);
    list.Clear({0, 0, kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1});
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>((i * 97) % (kWidth - 64));
        const float y = static_cast<float>((i * 53) % (kHeight - 64));
        const engine::Texture2D* t = textures[static_cast<size_t>(i % 10)].get();
        if (i % 5 == 0) {
            // Turned by 45 degrees: a diamond around the square's centre.
            const glm::vec2 c(x + 32, y + 32);
            list.Quad({c - glm::vec2(0, 32), c + glm::vec2(32, 0), c + glm::vec2(0, 32),
                       c - glm::vec2(32, 0)},
                      t, {0, 0, 1, 1}, engine::Color::white());
        } else {
            list.Rectangle({x, y, 64, 64}, t, {0, 0, 1, 1}, engine::Color::white());
        }
    }
}

void BM_FrameClearOnly(benchmark::State& state) {
    engine::SoftwareRasterizer raster;
    engine::DrawList list;
    list.Reset(kWidth, kHeight);
    list.Clear({0, 0, kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1});
    for (auto _ : state) {
        raster.Render(list);
        benchmark::DoNotOptimize(raster.pixels());
    }
}
BENCHMARK(BM_FrameClearOnly)->Unit(benchmark::kMillisecond);

// Arg 1: the frame is also turned into an image, as for a screenshot.
void BM_Frame200SpritesAnd50GUICommands(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const auto textures = MakeTextures();
    engine::SoftwareRasterizer raster;
    engine::GUIRenderer gui;
    engine::DrawList list;
    RecordGUI();
    for (auto _ : state) {
        FillScene(list, textures);
        gui.Draw(engine::GUI::commands(), list);
        raster.Render(list);
        if (state.range(0)) benchmark::DoNotOptimize(raster.image().pixels.data());
    }
}
BENCHMARK(BM_Frame200SpritesAnd50GUICommands)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GUICommandsToDrawList(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::GUIRenderer gui;
    engine::DrawList list;
    RecordGUI();
    for (auto _ : state) {
        list.Reset(kWidth, kHeight);
        gui.Draw(engine::GUI::commands(), list);
        benchmark::DoNotOptimize(list.commands().data());
    }
}
BENCHMARK(BM_GUICommandsToDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Drawing a 1280 x 720 frame in software: a camera clear, 200 textured quads (a fifth of them
// turned) and 50 GUI commands (boxes with labels), against a frame that is only cleared. Also
// the cost of turning the GUI's commands into drawing commands, text layout included.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Log.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::vector<std::unique_ptr<engine::Texture2D>> MakeTextures() {
    std::vector<std::unique_ptr<engine::Texture2D>> out;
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

void RecordGUI() {
    engine::GUI::BeginFrame();
    for (int i = 0; i < 25; ++i) {
        const float x = static_cast<float>(i % 5) * 250.0f;
        const float y = static_cast<float>(i / 5) * 140.0f;
        engine::GUI::Box({x, y, 200, 40}, "");
        engine::GUI::Label({x + 8, y + 8, 190, 30}, "Menu entry " + std::to_string(i));
    }
}

void FillScene(engine::DrawList& list,
               const std::vector<std::unique_ptr<engine::Texture2D>>& textures) {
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
    for (auto _ : state) benchmark::DoNotOptimize(raster.Draw(list).pixels.data());
}
BENCHMARK(BM_FrameClearOnly)->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(raster.Draw(list).pixels.data());
    }
}
BENCHMARK(BM_Frame200SpritesAnd50GUICommands)->Unit(benchmark::kMillisecond);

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

// Hotspots under the pointer in a 2D scene. A frame's interaction pass and hotspot icons with
// 100 and 1000 hotspots ("allocations" per frame: the goal is none), and the point query that
// finds the colliders under the pointer through the collider registry, against a scan of the
// scene's colliders (the goal: at least five times faster at 1000 colliders).

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"

namespace {

// Hotspots of 0.5 x 0.5 on a grid of 1 x 1 cells, 40 to a row.
std::string Hotspots(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        if (i) objects += ", ";
        objects += R"({"name": "H)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i % 40) + ", " + std::to_string(i / 40) +
                   R"(, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]},
                   {"type": "Hotspot", "provideUseInteraction": true, "useButtons": [{"iconID": 0}]}]})";
    }
    return objects;
}

void BM_HotspotFrame(benchmark::State& state) {
    bench::BenchGame game(Hotspots(static_cast<int>(state.range(0))), "");
    engine::GameObject::Find("GameEngine")->AddComponent<QV::PlayerInteraction>();
    QV::PlayerInput* input = QV::KickStarter::playerInput();
    QV::PlayerInteraction* interaction = QV::KickStarter::playerInteraction();
    const std::vector<QV::Hotspot*> hotspots = engine::FindAll<QV::Hotspot>();
    if (!input || !interaction) {
        state.SkipWithError("no framework");
        return;
    }
    input->InputMousePositionDelegate = [](bool) { return engine::Vector2(400.0f, 300.0f); };
    game.host().StepFrames(5);
    qvbench::MeasureAllocations(state, [&] {
        input->UpdateInput();
        interaction->UpdateInteraction();
        for (QV::Hotspot* h : hotspots) h->UpdateIcon();
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_HotspotFrame)->Arg(100)->Arg(1000);

void BM_PointQuery(benchmark::State& state) {
    bench::BenchGame game(Hotspots(1000), "");
    std::array<engine::RaycastHit2D, 5> hits{};
    const engine::Vector2 point(20.1f, 12.1f);
    for (auto _ : state) {
        const int count = QV::EngineVersionHandler::Perform2DRaycasts(
            point, engine::Vector2(0.0f), 100.0f, -1, std::span<engine::RaycastHit2D>(hits));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PointQuery);

// The same question asked by searching the loaded scenes for colliders each time.
void BM_PointSceneScan(benchmark::State& state) {
    bench::BenchGame game(Hotspots(1000), "");
    const engine::Vector2 point(20.1f, 12.1f);
    for (auto _ : state) {
        int count = 0;
        for (engine::Collider2D* collider : engine::FindAll<engine::Collider2D>()) {
            if (collider->OverlapPoint(point)) ++count;
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_PointSceneScan);

}  // namespace

BENCHMARK_MAIN();

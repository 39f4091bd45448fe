// A generated crowd in the sample's cellar: its walkable room (14 x 8, the crate as a hole,
// characters cut as holes around themselves) with N characters pacing between two points
// across the room, each leg routed by the polygon navigation, and M sprite hotspots with
// trigger boxes strewn over the floor. Counters: "ms_per_route" for one route with 30
// characters standing (the goal: at most 2 ms), and the worst and mean frame of the scene
// played at 30/200 (the goal: a worst frame of at most 16.7 ms) and at 120/800.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"
#include "qv/core/KickStarter.h"

namespace {

using engine::Vector3;

std::string Num(float v) {
    return std::to_string(v);
}

// The two ends of character i's walk among `count`: a grid over the room, mirrored across it.
std::pair<Vector3, Vector3> Ends(int i, int count) {
    const int columns = count <= 30 ? 6 : 12;
    const int rows = (count + columns - 1) / columns;
    const float x = -6.0f + 12.0f * static_cast<float>(i % columns) / static_cast<float>(columns - 1);
    const float y = -3.2f + 6.4f * static_cast<float>(i / columns) / static_cast<float>(std::max(rows - 1, 1));
    return {{x, y, 0}, {-x, -y * 0.5f, 0}};
}

std::string Scene(int characters, int hotspots) {
    std::string objects =
        R"({"name": "NavMesh", "id": 400, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-7, -4], [7, -4], [7, 4], [-7, 4]]]}, {"type": "NavigationMesh", "characterEvasion": "AllCharacters", "polygonColliderHoles": [{"object": 410, "component": "PolygonCollider2D"}]}]},
        {"name": "Crate", "id": 410, "components": [{"type": "PolygonCollider2D", "paths": [[[-1, -1.2], [1, -1.2], [1, 1.2], [-1, 1.2]]]}, {"type": "SpriteRenderer"}]})";
    for (int i = 0; i < characters; ++i) {
        const Vector3 at = Ends(i, characters).first;
        objects += R"(, {"name": "Pacer)" + std::to_string(i) + R"(", "position": [)" + Num(at.x) +
                   ", " + Num(at.y) +
                   R"(, 0], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3}, {"type": "NPC"}]})";
    }
    unsigned seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % 10000u) / 10000.0f;
    };
    for (int i = 0; i < hotspots; ++i) {
        const float x = -6.8f + 13.6f * next();
        const float y = -3.8f + 7.6f * next();
        objects += R"(, {"name": "Spot)" + std::to_string(i) + R"(", "position": [)" + Num(x) +
                   ", " + Num(y) +
                   R"(, 0], "components": [{"type": "Hotspot", "hotspotName": "Spot"}, {"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.4]}]})";
    }
    return objects;
}

constexpr const char* kSettings =
    R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 400})";

std::vector<QV::NPC*> Pacers(int count) {
    std::vector<QV::NPC*> pacers;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* g = engine::GameObject::Find("Pacer" + std::to_string(i));
        if (QV::NPC* npc = g ? g->GetComponent<QV::NPC>() : nullptr) pacers.push_back(npc);
    }
    return pacers;
}

QV::NavigationEngine_PolygonCollider* Engine() {
    return dynamic_cast<QV::NavigationEngine_PolygonCollider*>(
        QV::KickStarter::navigationManager()->navigationEngine.get());
}

// One route across the room, round the crate, with every character standing as a hole.
void BM_CellarRoute(benchmark::State& state) {
    bench::BenchGame game(Scene(30, 200), kSettings);
    QV::NavigationEngine_PolygonCollider* engine = Engine();
    if (!engine) {
        state.SkipWithError("no polygon engine");
        return;
    }
    const std::vector<std::pair<Vector3, Vector3>> trips = {
        {{-5, 0.3f, 0}, {5, -0.3f, 0}}, {{0.2f, -3.6f, 0}, {-0.2f, 3.6f, 0}},
        {{-6.5f, 3.5f, 0}, {6.5f, -3.5f, 0}}, {{4.8f, 2.2f, 0}, {-4.4f, -2.3f, 0}}};
    size_t routes = 0;
    for (auto _ : state) {
        for (const auto& [a, b] : trips) benchmark::DoNotOptimize(engine->GetPointsArray(a, b));
        routes += trips.size();
    }
    state.counters["ms_per_route"] = benchmark::Counter(
        static_cast<double>(routes) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CellarRoute)->Unit(benchmark::kMillisecond);

// The scene played: each idle character is sent to its other end (character i first at frame
// 2i), and every frame (the sends and the host's step) is timed.
void BM_CellarCrowdFrames(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    const int hotspots = static_cast<int>(state.range(1));
    constexpr int kWarmFrames = 240;
    constexpr int kFrames = 600;
    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchGame game(Scene(characters, hotspots), kSettings);
        const std::vector<QV::NPC*> pacers = Pacers(characters);
        std::vector<bool> outward(pacers.size(), false);
        state.ResumeTiming();
        for (int frame = 0; frame < kWarmFrames + kFrames; ++frame) {
            const auto t0 = std::chrono::steady_clock::now();
            for (size_t i = 0; i < pacers.size(); ++i) {
                if (frame < 2 * static_cast<int>(i) || pacers[i]->charState != QV::CharState::Idle)
                    continue;
                outward[i] = !outward[i];
                const auto ends = Ends(static_cast<int>(i), characters);
                pacers[i]->MoveToPoint(outward[i] ? ends.second : ends.first, false, true);
            }
            game.host().Step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (frame < kWarmFrames) continue;
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_CellarCrowdFrames)
    ->Args({30, 200})
    ->Args({120, 800})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

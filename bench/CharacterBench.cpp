// The per-frame cost of 30 characters walking patrol routes in a 2D scene (their update, late
// and physics-step work), against a plain loop that moves 30 points along the same routes.
// Counters: "us_per_frame" and "allocations" per frame (the goal: 30 us and none).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Paths.h"

namespace {

constexpr int kWalkers = 30;

// A square of side 2 around (3i, 0), walked as a loop.
std::vector<engine::Vector3> Square(int i) {
    const float x = 3.0f * static_cast<float>(i);
    return {{x, 0, 0}, {x + 2, 0, 0}, {x + 2, 2, 0}, {x, 2, 0}};
}

std::string Objects() {
    std::string objects;
    for (int i = 0; i < kWalkers; ++i) {
        const auto nodes = Square(i);
        std::string list;
        for (const auto& n : nodes) {
            list += (list.empty() ? "[" : ", [") + std::to_string(n.x) + ", " +
                    std::to_string(n.y) + ", 0]";
        }
        if (i) objects += ", ";
        objects += R"({"name": "Route)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(nodes[0].x) +
                   R"(, 0, 0], "components": [{"type": "Paths", "pathType": "Loop", "nodes": [)" +
                   list + "]}]}";
        objects += R"(, {"name": "Walker)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(nodes[0].x) + R"(, 0, 0], "components": [{"type": "NPC"}]})";
    }
    return objects;
}

void BM_WalkingCharacters(benchmark::State& state) {
    bench::BenchGame game(Objects(), "");
    std::vector<QV::NPC*> walkers;
    for (int i = 0; i < kWalkers; ++i) {
        auto* npc = engine::GameObject::Find("Walker" + std::to_string(i))->GetComponent<QV::NPC>();
        npc->SetPath(
            engine::GameObject::Find("Route" + std::to_string(i))->GetComponent<QV::Paths>());
        walkers.push_back(npc);
    }
    // Warm up: every walker on its way.
    game.host().StepFrames(30);
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        for (QV::NPC* npc : walkers) npc->_Update();
        for (QV::NPC* npc : walkers) npc->_LateUpdate();
        for (QV::NPC* npc : walkers) npc->_FixedUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkingCharacters);

// The same routes walked by plain points: a normalised step toward the next node each frame.
void BM_PlainWalkers(benchmark::State& state) {
    struct Walker {
        engine::Vector3 position;
        std::vector<engine::Vector3> nodes;
        size_t target = 1;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < kWalkers; ++i) walkers.push_back({Square(i)[0], Square(i)});
    const float step = 2.0f / 60.0f;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            const engine::Vector3 d = w.nodes[w.target] - w.position;
            if (engine::VectorMath::SqrMagnitude(d) < 0.09f)
                w.target = (w.target + 1) % w.nodes.size();
            w.position += engine::VectorMath::Normalized(d) * step;
        }
        benchmark::ClobberMemory();
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainWalkers);

}  // namespace

BENCHMARK_MAIN();

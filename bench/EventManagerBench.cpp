// The event hub's dispatch cost: a Call_ raised every frame with nobody listening must cost
// almost nothing and never allocate; with three listeners it costs three calls. The
// "allocations" counter is per raise.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/EventConnection.h"
#include "qv/core/EventManager.h"

namespace {

using QV::EventManager;

template <class Body>
void Measure(benchmark::State& state, Body body) {
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();  // the lists could change between frames: read them afresh
    }
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(qvbench::allocations.load() - before) /
        static_cast<double>(state.iterations()));
}

void BM_PlainCallNoListeners(benchmark::State& state) {
    Measure(state, [] { EventManager::Call_OnCharacterReachNode(nullptr, nullptr, 3); });
}
BENCHMARK(BM_PlainCallNoListeners);

void BM_FilterCallNoListeners(benchmark::State& state) {
    const std::string key = "player", value = "Ann";
    Measure(state, [&] {
        benchmark::DoNotOptimize(EventManager::Call_OnRequestTextTokenReplacement(key, value));
    });
}
BENCHMARK(BM_FilterCallNoListeners);

void BM_PlainCallThreeListeners(benchmark::State& state) {
    int sum = 0;
    std::vector<engine::ScopedConnection> connections;
    for (int i = 0; i < 3; ++i) {
        connections.emplace_back(EventManager::OnCharacterReachNode.Subscribe(
            [&sum, i](QV::Char*, QV::Paths*, int node) { sum += node + i; }));
    }
    Measure(state, [&] {
        EventManager::Call_OnCharacterReachNode(nullptr, nullptr, 3);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_PlainCallThreeListeners);

void BM_PairedCallThreeListeners(benchmark::State& state) {
    int count = 0;
    std::vector<engine::ScopedConnection> connections;
    for (int i = 0; i < 3; ++i) {
        connections.emplace_back(
            EventManager::OnEnterGameState.Subscribe([&count](QV::GameState) { ++count; }));
    }
    Measure(state, [&] {
        EventManager::Call_OnChangeGameState(QV::GameState::Normal, QV::GameState::Cutscene);
        benchmark::DoNotOptimize(count);
    });
}
BENCHMARK(BM_PairedCallThreeListeners);

}  // namespace

BENCHMARK_MAIN();

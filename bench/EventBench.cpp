// Event dispatch: the cost of one raise to ten handlers, plain and as a filter.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Event.h"

namespace {

constexpr int kHandlers = 10;

void BM_RaiseTenHandlers(benchmark::State& state) {
    engine::Event<void(int)> event;
    std::vector<engine::ScopedConnection> connections;
    int sum = 0;
    for (int i = 0; i < kHandlers; ++i) {
        connections.emplace_back(event.Subscribe([&sum, i](int v) { sum += v + i; }));
    }
    int arg = 0;
    for (auto _ : state) {
        event.Raise(++arg);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_RaiseTenHandlers);

void BM_FilterTenHandlers(benchmark::State& state) {
    engine::Event<float(float)> filter;
    std::vector<engine::ScopedConnection> connections;
    for (int i = 0; i < kHandlers; ++i) {
        connections.emplace_back(filter.Subscribe([i](float v) { return v * 0.5f + i; }));
    }
    float arg = 0.0f;
    for (auto _ : state) {
        arg += 1.0f;
        benchmark::DoNotOptimize(filter.Raise(0.0f, arg));
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_FilterTenHandlers);

void BM_RaiseNoHandlers(benchmark::State& state) {
    engine::Event<void(int)> event;
    for (auto _ : state) event.Raise(1);
}
BENCHMARK(BM_RaiseNoHandlers);

}  // namespace

BENCHMARK_MAIN();

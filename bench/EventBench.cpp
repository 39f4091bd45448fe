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

// A raise nobody listens to: an event never subscribed to (0), and one whose handlers have
// all gone (1). The event is opaque to the optimiser, so every raise really checks it.
void BM_RaiseNoHandlers(benchmark::State& state) {
    engine::Event<void(int)> event;
    if (state.range(0) == 1) event.Subscribe([](int) {}).Disconnect();
    int arg = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(event);
        event.Raise(++arg);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaiseNoHandlers)->Arg(0)->Arg(1);

// Subscribing N handlers and disconnecting them first to last (as subscribers go away in the
// order they came): the time per handler stays flat as N grows.
void BM_SubscribeAndDisconnect(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    engine::Event<void(int)> event;
    std::vector<engine::EventConnection> connections;
    connections.reserve(count);
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) connections.push_back(event.Subscribe([](int) {}));
        for (auto& c : connections) c.Disconnect();
        connections.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubscribeAndDisconnect)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();

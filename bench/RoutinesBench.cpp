// Cost of one routine pass with many routines waiting: the per-frame price of the scheduler.

#include <benchmark/benchmark.h>

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/time/Clock.h"

namespace {

using engine::Routine;

Routine Sleeper() {
    co_await engine::WaitForSeconds{1.0e9f};
}

Routine EveryFrame(long long& ticks) {
    for (;;) {
        co_await engine::WaitForNextFrame{};
        ++ticks;
    }
}

bool Never() {
    return false;
}

Routine Watcher() {
    co_await engine::WaitUntil{&Never};
}

struct World {
    engine::Clock clock;
    engine::RoutineScheduler scheduler;
    World() { scheduler.SetClock(&clock); }
};

// None is due: the pass only looks at each wait.
void BM_RunSlot_SecondsNotDue(benchmark::State& state) {
    World w;
    for (int64_t i = 0; i < state.range(0); ++i) w.scheduler.Start(Sleeper());
    for (auto _ : state) {
        w.clock.BeginFrame();
        w.scheduler.RunSlot(engine::RoutineSlot::Update);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunSlot_SecondsNotDue)->Arg(1000);

// Waits for another slot: skipped on kind alone.
void BM_RunSlot_OtherSlot(benchmark::State& state) {
    World w;
    for (int64_t i = 0; i < state.range(0); ++i) w.scheduler.Start(Sleeper());
    for (auto _ : state) w.scheduler.RunSlot(engine::RoutineSlot::EndOfFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunSlot_OtherSlot)->Arg(1000);

// Every routine is resumed and waits again.
void BM_RunSlot_ResumeAll(benchmark::State& state) {
    World w;
    long long ticks = 0;
    for (int64_t i = 0; i < state.range(0); ++i) w.scheduler.Start(EveryFrame(ticks));
    for (auto _ : state) {
        w.clock.BeginFrame();
        w.scheduler.RunSlot(engine::RoutineSlot::Update);
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunSlot_ResumeAll)->Arg(1000);

// Every predicate is asked each frame.
void BM_RunSlot_Predicates(benchmark::State& state) {
    World w;
    for (int64_t i = 0; i < state.range(0); ++i) w.scheduler.Start(Watcher());
    for (auto _ : state) {
        w.clock.BeginFrame();
        w.scheduler.RunSlot(engine::RoutineSlot::Update);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunSlot_Predicates)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();

// Named-input queries and input sampling. A query through an InputName handle must cost
// less than hashing its name, which in turn must beat the plain way (a string built per
// query and looked up in an ordered map); sampling a frame with a playing input script must
// not allocate. The "allocations" counters are per iteration.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"

namespace {

// The framework's default names, so the table is as full as a game's.
const char* const kNames[] = {"InteractionA",
                              "InteractionB",
                              "ToggleCursor",
                              "EndCutscene",
                              "DefaultInteraction",
                              "CycleInteractionsRight",
                              "CycleInteractionsLeft",
                              "CycleCursors",
                              "CycleCursorsBack",
                              "Run",
                              "ToggleRun",
                              "FlashHotspots",
                              "Jump",
                              "Horizontal",
                              "Vertical",
                              "CursorHorizontal",
                              "CursorVertical"};

struct Configured {
    engine::InputSystem input;
    Configured() {
        std::vector<engine::InputAxis> axes;
        for (const char* n : kNames) {
            engine::InputAxis a;
            a.name = n;
            a.positiveButton = engine::KeyCode::Space;
            axes.push_back(a);
        }
        input.Configure(std::move(axes));
        engine::InputSystem::SetCurrent(&input);
    }
    ~Configured() { engine::InputSystem::SetCurrent(nullptr); }
};

template <class Body>
void Measure(benchmark::State& state, Body body) {
    const long before = qvbench::allocations.load();
    for (auto _ : state) body();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_ButtonByHandle(benchmark::State& state) {
    Configured c;
    const engine::InputName name("CycleInteractionsLeft");
    Measure(state, [&] { benchmark::DoNotOptimize(engine::Input::GetButtonDown(name)); });
}
BENCHMARK(BM_ButtonByHandle);

void BM_ButtonByText(benchmark::State& state) {
    Configured c;
    const char* name = "CycleInteractionsLeft";
    Measure(state, [&] { benchmark::DoNotOptimize(engine::Input::GetButtonDown(name)); });
}
BENCHMARK(BM_ButtonByText);

// The plain version: a string made for each query, looked up in an ordered map.
void BM_ButtonByStringInMap(benchmark::State& state) {
    std::map<std::string, bool> held;
    for (const char* n : kNames) held[n] = false;
    const char* name = "CycleInteractionsLeft";
    Measure(state, [&] {
        const std::string key(name);
        const auto it = held.find(key);
        benchmark::DoNotOptimize(it != held.end() && it->second);
    });
}
BENCHMARK(BM_ButtonByStringInMap);

// One frame's sampling while a script keeps two fingers dragging and a key held.
void BM_SampleScriptedFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Host host;  // the screen size comes from its game
    Configured c;
    engine::InputScript script;
    std::string error;
    const char* text = R"({"events": [
        {"frame": 1, "drag": [[0, 0], [1000, 500]], "frames": 100000000},
        {"frame": 1, "drag": [[500, 0], [0, 500]], "frames": 100000000, "finger": 1},
        {"frame": 1, "key": "Space", "frames": 100000000},
        {"frame": 1, "button": "Jump", "frames": 100000000}]})";
    if (!engine::InputScript::Parse(text, "bench.json", &c.input, script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::ScriptedInputDevice device(std::move(script));
    int frame = 0;
    const auto step = [&] {
        ++frame;
        c.input.BeginFrame(frame, frame / 60.0);
        device.SampleInput();
        c.input.EndSample(1.0f / 60.0f);
    };
    step();
    Measure(state, step);
}
BENCHMARK(BM_SampleScriptedFrame);

}  // namespace

BENCHMARK_MAIN();

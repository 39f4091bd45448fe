// Cost of one host frame with many live scripts, and of loading a scene file; a component
// lookup against the plain scan it replaces; and the bundled sample played headless, frame by
// frame, whose worst frame is held against the frame budget.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "samples/demo/src/DemoTypes.h"
#include "game/GameScripts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/CoreTypes.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void LateUpdate() override { angle *= 0.5f; }
};

void BM_HostFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Host host;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* g = host.CreateGameObject("Spinner");
        g->AddComponent<Spinner>();
    }
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HostFrame)->Arg(100)->Arg(1000)->Arg(10000);

// Behaviours with no per-frame callback (most of a scene's components): against
// BM_HostFrame at the same count, they should cost next to nothing a frame.
class Inert : public engine::Behaviour {
public:
    int value = 0;
    void OnEnable() override { ++value; }
};

void BM_HostFrameInert(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Host host;
    for (int i = 0; i < state.range(0); ++i) host.CreateGameObject("Inert")->AddComponent<Inert>();
    host.Step();
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HostFrameInert)->Arg(10000);

// Loading a scene file of N root objects and unloading it (by opening an empty scene): the
// time per root should stay flat from 10,000 to 100,000 roots.
// A game folder whose scene "Many" holds N copies of one root object, beside an empty one.
std::filesystem::path ManyRootsGame(const char* tag, int count, const std::string& object) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("qv-bench-" + std::string(tag) + "-" + std::to_string(count));
    std::filesystem::create_directories(folder / "Scenes");
    std::ofstream(folder / "game.json") << R"({"scenes": ["Many", "Empty"]})";
    std::ofstream(folder / "Scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream many(folder / "Scenes" / "Many.json");
    many << R"({"objects": [)";
    for (int i = 0; i < count; ++i) many << (i ? "," : "") << object;
    many << "]}";
    return folder;
}

void BM_SceneLoadAndUnload(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const std::filesystem::path folder =
        ManyRootsGame("scene", static_cast<int>(state.range(0)), R"({"name": "Root"})");
    engine::Host host;
    std::string error;
    if (!host.LoadGame(folder, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        host.scenes().LoadScene("Many");
        host.Step();
        host.scenes().LoadScene("Empty");
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SceneLoadAndUnload)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with a persistent identity on every object, each of which subscribes to an event
// of the framework while enabled: the time per object stays flat from 100 to 20,000.
void BM_SceneOfIdentities(benchmark::State& state) {
    engine::Log::SetStderr(false);
    QV::RegisterAllTypes();
    const std::filesystem::path folder = ManyRootsGame(
        "identities", static_cast<int>(state.range(0)), R"({"name": "Prop", "components": [{"type": "ConstantID"}]})");
    engine::Host host;
    std::string error;
    if (!host.LoadGame(folder, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        host.scenes().LoadScene("Many");
        host.Step();
        host.scenes().LoadScene("Empty");
        host.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SceneOfIdentities)->Arg(100)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Indexing a game folder's Resources/ tree (N files in folders of 50): per file, the cost of
// the directory walk alone.
void BM_IndexResources(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("qv-bench-resources-" + std::to_string(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) {
        const std::filesystem::path folder = root / ("Folder" + std::to_string(i / 50));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("Asset" + std::to_string(i) + ".json")) << "{}";
    }
    engine::Host host;
    for (auto _ : state) host.resources().SetRoot(root);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_IndexResources)->Arg(2000);

// Looking up a component the way UI and physics code does every frame (a base class, on an
// object of eight components where it is the last), against the plain scan of casts that
// answered it before lookups were kept: "x_reference" is the scan's time over the lookup's.
struct Part : engine::Behaviour {};
struct Panel : engine::Behaviour {};
struct Button : Panel {};
template <int N>
struct Filler : engine::Behaviour {};

engine::GameObject* LookupHolder(engine::Host& host) {
    engine::GameObject* g = host.CreateGameObject("Holder");
    g->AddComponent<Filler<0>>();
    g->AddComponent<Filler<1>>();
    g->AddComponent<Part>();
    g->AddComponent<Filler<2>>();
    g->AddComponent<Filler<3>>();
    g->AddComponent<Filler<4>>();
    g->AddComponent<Button>();
    return g;
}

Panel* ScanForPanel(const engine::GameObject& g) {
    for (const auto& c : g.components()) {
        if (auto* p = dynamic_cast<Panel*>(c.get())) return p;
    }
    return nullptr;
}

void BM_ComponentLookup(benchmark::State& state) {
    engine::Log::SetStderr(false);
    engine::Host host;
    const engine::GameObject* g = LookupHolder(host);
    constexpr int kScans = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kScans; ++i) benchmark::DoNotOptimize(ScanForPanel(*g));
    const double scanNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kScans;
    const auto lookupStart = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(g->GetComponent<Panel>());
    const double lookupNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - lookupStart)
                                .count() /
                            static_cast<double>(state.iterations());
    if (g->GetComponent<Panel>() != ScanForPanel(*g)) state.SkipWithError("the lookup found another component");
    state.counters["scan_ns"] = scanNs;
    state.counters["x_reference"] = scanNs / lookupNs;
}
BENCHMARK(BM_ComponentLookup);

// The bundled sample played headless with its input script, as `qvplay` plays it, each frame
// timed: one-time work (a save's screenshot, a scene's textures, a camera's snapshot of the
// screen) shows as the worst frames. Reported in milliseconds, each frame's time the worst of
// the runs: the mean frame, and the three worst frames with their numbers, the worst also as
// "worst_vs_budget", its time over a 60th of a second.
void BM_SampleFrames(benchmark::State& state) {
    engine::Log::SetStderr(false);
    QV::RegisterAllTypes();
    Game::RegisterGameTypes();
    qvplay::RegisterDemoTypes();
    const std::filesystem::path game = std::filesystem::path(QV_SOURCE_DIR) / "samples" / "demo";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "qv-bench-sample-data";
    const int frames = static_cast<int>(state.range(0));
    std::vector<double> worstOf(static_cast<std::size_t>(frames) + 1, 0.0);
    double total = 0;
    long long counted = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::HostOptions options;
        options.dataFolder = data;
        engine::Host host(options);
        std::string error;
        engine::InputScript script;
        if (!host.LoadGame(game, error) ||
            !engine::InputScript::Load(game / "input.json", &host.input(), script, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        host.AddModule(std::make_unique<engine::ScriptedInputDevice>(std::move(script)));
        host.scenes().LoadScene(host.game().scenes.front());
        host.Step();  // opens the scene
        for (int frame = 2; frame <= frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            host.Step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            total += ms;
            ++counted;
            double& kept = worstOf[static_cast<std::size_t>(frame)];
            kept = std::max(kept, ms);
        }
    }
    std::filesystem::remove_all(data);
    std::vector<int> order;
    for (int frame = 2; frame <= frames; ++frame) order.push_back(frame);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return worstOf[static_cast<std::size_t>(a)] > worstOf[static_cast<std::size_t>(b)];
    });
    state.counters["mean_ms"] = counted ? total / static_cast<double>(counted) : 0.0;
    const char* const names[] = {"worst", "second", "third"};
    for (std::size_t i = 0; i < 3 && i < order.size(); ++i) {
        state.counters[std::string(names[i]) + "_ms"] = worstOf[static_cast<std::size_t>(order[i])];
        state.counters[std::string(names[i]) + "_frame"] = order[i];
    }
    if (!order.empty()) {
        state.counters["worst_vs_budget"] = worstOf[static_cast<std::size_t>(order[0])] / (1000.0 / 60.0);
    }
}
BENCHMARK(BM_SampleFrames)->Arg(900)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

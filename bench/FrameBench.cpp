// Cost of one host frame with many live scripts, and of loading a scene file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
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

}  // namespace

BENCHMARK_MAIN();

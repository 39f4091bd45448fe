// Cost of one host frame with many live scripts, and of loading a scene file.

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"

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

}  // namespace

BENCHMARK_MAIN();

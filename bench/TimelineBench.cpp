// A third-person camera's update among 1000 box colliders, whose two sphere casts (behind the
// target, and toward the sideways-shifted lens) go through the physics world's broadphase,
// against a plain sweep that tests every collider for both casts (BM_ThirdPersonUpdate must be
// at least 5 times faster than BM_SweepEveryCollider); and a director with three tracks of ten
// clips each evaluated once (BM_DirectorEvaluate, under 5 µs). The "allocations" counters are
// per iteration.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "qv/timeline/MainCameraShot.h"
#include "qv/timeline/MainCameraTrack.h"

namespace {

std::string Boxes() {
    std::string objects = R"({"name": "Hero", "id": 2, "position": [0.5, 0, 0.5]},
        {"name": "Orbit", "components": [{"type": "GameCameraThirdPerson", "targetIsPlayer": false,
            "target": {"object": 2}, "collisionLayerMask": 1,
            "horizontalOffset": 0.5}],
         "children": [{"name": "Lens", "components": [{"type": "Camera"}]}]},
        {"name": "Shot", "id": 3, "components": [{"type": "Camera"}, {"type": "_Camera"}]})";
    for (int i = 0; i < 1000; ++i) {
        const int x = i % 40 - 20;
        const int z = i / 40 - 12;
        if (x == 0 && (z == 0 || z == -1)) continue;  // room for the target and its camera
        objects += R"(, {"name": "Box", "position": [)" + std::to_string(x * 3) + ", 0, " +
                   std::to_string(z * 3) +
                   R"(], "components": [{"type": "BoxCollider", "size": [1, 3, 1]}]})";
    }
    return objects;
}

void BM_ThirdPersonUpdate(benchmark::State& state) {
    bench::BenchGame game(Boxes(), "");
    auto* orbit = engine::GameObject::Find("Orbit")->GetComponent<QV::GameCameraThirdPerson>();
    orbit->SnapBehindTarget(0.0f);
    game.host().Step();
    qvbench::MeasureAllocations(state, [&] { orbit->DoUpdate(); });
}
BENCHMARK(BM_ThirdPersonUpdate);

// The same two casts made by testing every collider, as a plain loop would.
void BM_SweepEveryCollider(benchmark::State& state) {
    bench::BenchGame game(Boxes(), "");
    auto* orbit = engine::GameObject::Find("Orbit")->GetComponent<QV::GameCameraThirdPerson>();
    orbit->SnapBehindTarget(0.0f);
    game.host().Step();
    const engine::Vector3 focal = orbit->FocalPosition();
    const engine::Vector3 back = -orbit->transform()->forward();
    qvbench::MeasureAllocations(state, [&] {
        float nearest = 5.0f;
        for (int cast = 0; cast < 2; ++cast) {
            for (const auto& ref : engine::ColliderRegistry::All()) {
                engine::Collider* collider = ref.get();
                if (!collider || !collider->isActiveAndEnabled()) continue;
                if (auto hit = collider->Raycast(engine::Ray{focal, back}, 5.0f))
                    nearest = std::min(nearest, hit->distance);
            }
        }
        benchmark::DoNotOptimize(nearest);
    });
}
BENCHMARK(BM_SweepEveryCollider);

void BM_DirectorEvaluate(benchmark::State& state) {
    bench::BenchGame game(Boxes(), "");
    auto asset = std::make_unique<engine::TimelineAsset>();
    for (int t = 0; t < 3; ++t) {
        auto track = std::make_unique<QV::MainCameraTrack>();
        track->name = "Shots" + std::to_string(t);
        for (int c = 0; c < 10; ++c) {
            engine::TimelineClip clip;
            clip.start = c * 1.0;
            clip.duration = 1.5;
            clip.blendInDuration = 0.5;
            auto shot = std::make_unique<QV::MainCameraShot>();
            shot->gameCamera.exposedName = "Shot";
            clip.asset = std::move(shot);
            track->clips.push_back(std::move(clip));
        }
        asset->tracks.push_back(std::move(track));
    }
    auto* director =
        game.host().CreateGameObject("Director")->AddComponent<engine::PlayableDirector>();
    director->SetReferenceValue("Shot", engine::GameObject::Find("Shot"));
    director->Play(asset.get());
    director->time = 4.25;  // two clips of each track overlap
    qvbench::MeasureAllocations(state, [&] { director->Evaluate(); });
    director->Stop();
}
BENCHMARK(BM_DirectorEvaluate);

}  // namespace

BENCHMARK_MAIN();

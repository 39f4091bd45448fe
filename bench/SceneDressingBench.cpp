// The per-frame cost of scene dressing: 100 pulsing highlights (3 renderers of 2 materials
// each), 20 parallax layers and 10 shapeables of 50 keys, stepped as the frame does; and the
// shapeables' flat weight array against a map rebuilt every frame. Then 200 remembered
// objects saved and restored. Counters: "us_per_frame" (goal: under 40 for the dressing),
// "allocations" per frame (goal: none); the flat shapeables should take at most a third of the
// map version's time in the same run.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/save/remember/RememberShapeable.h"
#include "qv/save/remember/RememberVisibility.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/Shapeable.h"

namespace {

// Turns a run's totals into per-frame figures. The growth of the global allocation count since
// before is divided by the iterations, so one stray allocation in 1,000 frames shows as 0.001.
void Report(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    // kIsRate divides the value by the measured seconds and kInvert flips the result, which leaves
    // microseconds per frame. For 1,000 frames in 0.02 s: 0.001 / 0.02 = 0.05, inverted 20.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Only the materials are owned here. The other vectors point at components on the game's objects,
// so a Dressing is usable only while its BenchGame lives.
struct Dressing {
    std::vector<std::unique_ptr<engine::Material>> materials;
    std::vector<QV::Highlight*> highlights;
    std::vector<QV::Parallax2D*> layers;
    std::vector<QV::Shapeable*> shapeables;
};

// Gives the object five groups of ten keys and sets one key in each group blending. The renderer
// goes on first, so it is already there when the Shapeable is added.
QV::Shapeable* AddShapeable(engine::GameObject* object) {
    object->AddComponent<engine::SkinnedMeshRenderer>();
    auto* shapeable = object->AddComponent<QV::Shapeable>();
    for (int g = 0; g < 5; ++g) {
        QV::ShapeGroup group;
        group.ID = g;
        for (int k = 0; k < 10; ++k) {
            QV::ShapeKey key;
            key.ID = k;
            // Each key drives its own blend shape fully and the next one at half, so neighbouring
            // keys share shapes and their weights must be merged. Group 2, key 3 drives shapes 23
            // and 24; the last key, 49, wraps round to shape 0.
            key.blendshapes = {{g * 10 + k, 100.0f}, {(g * 10 + k + 1) % 50, 50.0f}};
            group.shapeKeys.push_back(key);
        }
        shapeable->shapeGroups.push_back(group);
    }
    // Blending for longer than the measurement.
    for (int g = 0; g < 5; ++g)
        shapeable->SetActiveKey(g, g, 80.0f, 1000.0f, QV::MoveMethod::Smooth, nullptr);
    return shapeable;
}

// Builds the whole scene and starts the highlights pulsing. Each highlight has 3 renderers with 2
// materials of their own, 600 materials in all, so no two highlights write to the same one.
Dressing Build(bench::BenchGame& game) {
    Dressing d;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* root = game.host().CreateGameObject("Lamp" + std::to_string(i));
        for (int r = 0; r < 3; ++r) {
            engine::GameObject* part = game.host().CreateGameObject("Part");
            part->transform()->SetParent(root->transform());
            auto* renderer = part->AddComponent<engine::MeshRenderer>();
            for (int m = 0; m < 2; ++m) {
                d.materials.push_back(std::make_unique<engine::Material>());
                d.materials.back()->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1.0f});
                // The renderer keeps a raw pointer. It stays good while d.materials grows, because
                // growth moves the unique_ptrs and not the materials they own.
                renderer->sharedMaterials.push_back(d.materials.back().get());
            }
        }
        // Added to the root only after its three child renderers exist and have their materials.
        // The long fade time is set before the pulse starts.
        auto* highlight = root->AddComponent<QV::Highlight>();
        highlight->fadeTime = 1000.0f;
        highlight->Pulse();
        d.highlights.push_back(highlight);
    }
    for (int i = 0; i < 20; ++i) {
        auto* layer = game.host().CreateGameObject("Layer")->AddComponent<QV::Parallax2D>();
        layer->xScroll = layer->yScroll = true;
        // Depths run from 0 to 1.9, so the layers differ from one another.
        layer->depth = 0.1f * static_cast<float>(i);
        d.layers.push_back(layer);
    }
    for (int i = 0; i < 10; ++i)
        d.shapeables.push_back(AddShapeable(game.host().CreateGameObject("Face")));
    return d;
}

void BM_DressingFrame(benchmark::State& state) {
    bench::BenchGame game("", "");
    Dressing d = Build(game);
    // Two full frames run before the count is read, so whatever they allocate is left out of the
    // result.
    game.host().StepFrames(2);
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        // The components' own update methods are called directly instead of stepping the host, so
        // the time covers the dressing and not the rest of a frame.
        for (QV::Highlight* h : d.highlights) h->_Update();
        for (QV::Parallax2D* p : d.layers) p->UpdateOffset();
        for (QV::Shapeable* s : d.shapeables) {
            s->Update();
            s->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_DressingFrame);

// The shapeables alone, then the same keys written through a map rebuilt every frame.
void BM_FlatShapeables(benchmark::State& state) {
    bench::BenchGame game("", "");
    std::vector<QV::Shapeable*> shapeables;
    for (int i = 0; i < 10; ++i)
        shapeables.push_back(AddShapeable(game.host().CreateGameObject("Face")));
    game.host().StepFrames(2);
    for (auto _ : state) {
        for (QV::Shapeable* s : shapeables) {
            // The same two calls in the same order as in BM_DressingFrame, so this time is the
            // shapeables' share of that one.
            s->Update();
            s->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
    Report(state, qvbench::allocations.load());
}
BENCHMARK(BM_FlatShapeables);

// Does the merging step alone: no blending over time and no call into the Shapeable, only its
// groups and keys are read. The result goes to a plain vector instead of a renderer.
void BM_MapShapeables(benchmark::State& state) {
    bench::BenchGame game("", "");
    std::vector<QV::Shapeable*> shapeables;
    for (int i = 0; i < 10; ++i)
        shapeables.push_back(AddShapeable(game.host().CreateGameObject("Face")));
    // The blend shape indices run from 0 to 49, so each fits without a bounds check.
    std::vector<float> weights(51, 0.0f);
    for (auto _ : state) {
        for (QV::Shapeable* s : shapeables) {
            std::map<int, float> values;
            for (QV::ShapeGroup& group : s->shapeGroups) {
                for (QV::ShapeKey& key : group.shapeKeys) {
                    // The key jumps straight to its target, with no blending.
                    key.value = key.targetValue;
                    for (const QV::ShapeKeyBlendshape& b : key.blendshapes) {
                        // Both factors are percentages. A key at 80 gives 100 * 80 / 100 = 80 to
                        // its own shape and 50 * 80 / 100 = 40 to the next.
                        const float w = b.relativeIntensity * key.value / 100.0f;
                        // emplace leaves an existing entry alone, so the line below has to raise
                        // it. When two keys drive one shape the larger weight wins and they are
                        // not added: 40 and 80 give 80.
                        auto [it, added] = values.emplace(b.index, w);
                        if (!added && it->second < w) it->second = w;
                    }
                }
            }
            for (const auto& [index, w] : values) weights[static_cast<size_t>(index)] = w;
        }
        benchmark::DoNotOptimize(weights.data());
        benchmark::ClobberMemory();
    }
    Report(state, qvbench::allocations.load());
}
BENCHMARK(BM_MapShapeables);

// 200 remembered objects (visibility and blend shapes) saved and restored.
void BM_RememberSaveRestore(benchmark::State& state) {
    bench::BenchGame game("", "");
    std::vector<QV::Remember*> components;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* ghost = game.host().CreateGameObject("Ghost");
        ghost->AddComponent<engine::SpriteRenderer>();
        components.push_back(ghost->AddComponent<QV::RememberVisibility>());
        engine::GameObject* face = game.host().CreateGameObject("Face");
        AddShapeable(face);
        // Each pass adds two components, so ghosts sit at even positions and faces at odd ones,
        // and records[i] belongs to components[i].
        components.push_back(face->AddComponent<QV::RememberShapeable>());
    }
    std::vector<std::string> records(components.size());
    for (auto _ : state) {
        // Every object is saved before the first is loaded, so a round is one whole save followed
        // by one whole restore of the same state.
        for (size_t i = 0; i < components.size(); ++i) records[i] = components[i]->SaveData();
        for (size_t i = 0; i < components.size(); ++i) components[i]->LoadData(records[i]);
        benchmark::ClobberMemory();
    }
    // Same inversion as in Report, with 1e-3 giving milliseconds: 10 rounds in 0.05 s give 0.01 /
    // 0.05 = 0.2, inverted 5.
    state.counters["ms_per_round"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RememberSaveRestore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

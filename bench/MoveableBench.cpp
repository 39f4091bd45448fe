// The per-frame cost of 50 moveables each translating, rotating and scaling at once, against a
// plain loop that eases the same 50 positions, rotations and scales. Counters: "us_per_frame"
// and "allocations" per frame (the goal: none).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"
#include "qv/core/QuelGame.h"
#include "qv/moveables/Moveable.h"

namespace {

// Builds a scene from a JSON string, starts three long transitions on each object found by name,
// and times direct calls to Update, so the rest of the host's frame stays out of the figure. The
// plain benchmark does similar interpolation over a bare array, with no components involved. Both
// sample the shared allocation counter just before the timed loop and hand that sample to Report,
// which turns totals into per-frame figures.
constexpr int kMoveables = 50;

// BM_MovingMoveables builds the same names, Box0 to Box49, for its lookups, so the two must change
// together.
std::string Objects() {
    std::string objects;
    for (int i = 0; i < kMoveables; ++i) {
        if (i) objects += ", ";
        objects +=
            R"({"name": "Box)" + std::to_string(i) + R"(", "components": [{"type": "Moveable"}]})";
    }
    return objects;
}

// Call it after the timed loop: it divides by the iterations run, and before must be the counter's
// value from just ahead of that loop.
void Report(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    // The rate divides by elapsed seconds and the inversion turns it into time per frame: 1000
    // iterations in 0.005 s give 0.001 / 0.005 = 0.2, inverted 5 us.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MovingMoveables(benchmark::State& state) {
    bench::BenchGame game(Objects(), "");
    std::vector<QV::Moveable*> moveables;
    for (int i = 0; i < kMoveables; ++i) {
        auto* m = engine::GameObject::Find("Box" + std::to_string(i))->GetComponent<QV::Moveable>();
        const float f = static_cast<float>(i);
        // Long enough never to finish while measured: the clock does not run here.
        m->Move({f, 1, 0}, QV::MoveMethod::Smooth, true, 1000.0f, QV::TransformType::Translate,
                false, nullptr, false);
        m->Move({0, f, 0}, QV::MoveMethod::Curved, false, 1000.0f, QV::TransformType::Rotate, false,
                nullptr, false);
        m->Move({2, 2, 2}, QV::MoveMethod::EaseIn, false, 1000.0f, QV::TransformType::Scale, false,
                nullptr, false);
        moveables.push_back(m);
    }
    // Stepped before the counter is sampled, so what these first frames allocate is not charged to
    // the measured ones.
    game.host().StepFrames(2);
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        for (QV::Moveable* m : moveables) m->Update();
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_MovingMoveables);

// The same easing and blending on plain values.
void BM_PlainEasing(benchmark::State& state) {
    struct Plain {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1, 0, 0, 0};
        engine::Vector3 scale{1.0f};
        engine::Vector3 endPosition;
        engine::Quaternion endRotation;
    };
    std::vector<Plain> plain(kMoveables);
    for (int i = 0; i < kMoveables; ++i) {
        const float f = static_cast<float>(i);
        plain[i].endPosition = {f, 1, 0};
        plain[i].endRotation = engine::QuaternionFromEuler({0, f, 0});
    }
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        for (Plain& p : plain) {
            // One factor serves all three values here, while the moveables ease each transform
            // with its own method.
            const float t = QV::QuelGame::Interpolate(0.0f, 1000.0f, QV::MoveMethod::Smooth);
            p.position = QV::QuelGame::Lerp(engine::Vector3(0.0f), p.endPosition, t);
            p.rotation = engine::QuaternionMath::SlerpUnclamped(engine::QuaternionMath::Identity(),
                                                                p.endRotation, t);
            p.scale = QV::QuelGame::Lerp(engine::Vector3(1.0f), engine::Vector3(2.0f), t);
        }
        // Exposing the array's address makes the clobber below count as a read of it, so the
        // compiler cannot drop the writes.
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_PlainEasing);

}  // namespace

BENCHMARK_MAIN();

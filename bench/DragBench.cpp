// Draggables and pick-ups.
// - BM_TrackDraggables: the per-frame and per-step cost of 50 draggables, each on its own
//   straight track with 10 snap points whose ends connect on, gliding after a drag, against
//   BM_PlainTrackChecks, the same region and connection tests over plain arrays. Counters:
//   "us_per_frame" (the goal: under 25) and "allocations" per frame (the goal: none).
// - BM_PickUpStep / BM_PickUpStepIgnoring: one physics step of 20 carried pick-ups among 200
//   static colliders, without and with every pick-up ignoring every other and 50 of the
//   statics; the goal: the second at most 1.3 times the first.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"

namespace {

constexpr int kDraggables = 50;
// Must be at least 2: positions along the track are p / (kSnapPoints - 1).
constexpr int kSnapPoints = 10;
constexpr int kPickUps = 20;
// Must be at least 50, because PickUpStep indexes the first 50 statics when ignoring.
constexpr int kStatics = 200;

std::string TrackObjects() {
    std::string objects;
    for (int i = 0; i < kDraggables; ++i) {
        const std::string n = std::to_string(i);
        const int trackId = 100 + i;
        // The tracks form a ring: track 100 leads to 101, and the last, 149, wraps round to 100,
        // so each connection names an id that exists.
        const int next = 100 + (i + 1) % kDraggables;
        std::string points;
        for (int p = 0; p < kSnapPoints; ++p) {
            if (p) points += ", ";
            // Ten points spread evenly from 0 to 1, a ninth (about 0.111) apart. With a width of
            // 0.02 on either side their regions cannot overlap.
            points += R"({"positionAlong": )" + std::to_string(p / float(kSnapPoints - 1)) +
                      R"(, "width": 0.02, "id": )" + std::to_string(p);
            // Only the two end points carry a connection, and both lead to the same next track.
            if (p == 0 || p == kSnapPoints - 1) {
                points += R"(, "connections": [{"connectedTrack": {"object": )" +
                          std::to_string(next) + R"(, "component": "DragTrack_Straight"}}])";
            }
            points += "}";
        }
        objects += (i ? ", " : "") + std::string(R"({"name": "Track)") + n + R"(", "id": )" +
                   std::to_string(trackId) + R"(, "position": [)" + std::to_string(i * 3) +
                   R"(, 0, 10], "components": [{"type": "DragTrack_Straight", "doSnapping": true,
                   "generateColliders": false, "allTrackSnapData": [)" +
                   points + "]}]}";
        // The draggable refers to its track by object id and component type, so the id here must
        // be the one given to the track above.
        objects += R"(, {"name": "Drag)" + n + R"(", "components": [{"type": "Moveable_Drag",
                   "trackValueOnStart": 0.3, "track": {"object": )" +
                   std::to_string(trackId) + R"(, "component": "DragTrack_Straight"}}]})";
    }
    return objects;
}

// The caller reads before just ahead of its loop, so scene building is left out of the count. For
// the time, iterations * 1e-6 is divided by the elapsed seconds and then inverted: 1000 iterations
// in 0.02 s give 0.001 / 0.02 = 0.05, inverted 20 us per frame.
void Report(benchmark::State& state, long before) {
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TrackDraggables(benchmark::State& state) {
    bench::BenchGame game(TrackObjects(), "");
    std::vector<QV::Moveable_Drag*> drags;
    for (int i = 0; i < kDraggables; ++i) {
        // The result of Find is used unchecked, so these names must match the ones TrackObjects
        // writes.
        drags.push_back(engine::GameObject::Find("Drag" + std::to_string(i))
                            ->GetComponent<QV::Moveable_Drag>());
    }
    // Two frames are run before the counter is read, so what the draggables do on their first
    // frames is not charged to the loop.
    game.host().StepFrames(2);
    const long before = qvbench::allocations.load();
    int frame = 0;
    for (auto _ : state) {
        // A slow drag along each track, so that values, regions and checks all change.
        const float t = 0.2f + 0.6f * std::fabs(std::sin(frame++ * 0.01f));
        // The host is not stepped here; the calls below are made directly, so the rest of a
        // frame's work stays out of the figure.
        for (QV::Moveable_Drag* d : drags) {
            d->lastFrameForce = engine::Vector3(0, 0.001f, 0);
            // The new position is set before the movement and physics calls, so both work on this
            // frame's value of t.
            d->track->SetPositionAlong(t, d);
            d->UpdateMovement();
            d->_FixedUpdate();
        }
        benchmark::ClobberMemory();
    }
    Report(state, before);
}
BENCHMARK(BM_TrackDraggables);

// The same region, snap and connection tests on plain values.
void BM_PlainTrackChecks(benchmark::State& state) {
    struct Point {
        float along, width;
        bool connects;
    };
    std::vector<std::vector<Point>> tracks(kDraggables);
    for (auto& points : tracks) {
        for (int p = 0; p < kSnapPoints; ++p)
            points.push_back({p / float(kSnapPoints - 1), 0.02f, p == 0 || p == kSnapPoints - 1});
    }
    // -1 means that the draggable is in no region; otherwise the entry is the index of the snap
    // point.
    std::vector<int> regions(kDraggables, -1);
    int frame = 0;
    float sink = 0.0f;
    for (auto _ : state) {
        // The same path as in BM_TrackDraggables, so that the two compare: t swings between 0.2
        // and 0.8 and repeats about every 314 frames.
        const float t = 0.2f + 0.6f * std::fabs(std::sin(frame++ * 0.01f));
        for (int i = 0; i < kDraggables; ++i) {
            regions[i] = -1;
            for (int p = 0; p < kSnapPoints; ++p) {
                const Point& point = tracks[i][p];
                const float d = point.along - t;
                // The first matching point wins. At t = 0.2 the nearest point, 2/9 = 0.222, is
                // 0.022 away and the region stays -1; at t = 0.23 it is 0.008 away and the region
                // becomes 2.
                if (std::fabs(d) <= point.width && regions[i] < 0) regions[i] = p;
                if (point.connects && std::fabs(d) < 0.01f) sink += d;
            }
        }
        // Handing both results to the benchmark library keeps the compiler from dropping the loops
        // that produce them.
        benchmark::DoNotOptimize(sink);
        benchmark::DoNotOptimize(regions.data());
    }
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainTrackChecks);

std::string PickUpObjects() {
    std::string objects;
    // A floor of 20 columns by 10 rows at a spacing of 2; boxes 1.8 wide leave gaps of 0.2, so
    // neighbours do not touch.
    for (int i = 0; i < kStatics; ++i) {
        objects += (i ? ", " : "") + std::string(R"({"name": "Static)") + std::to_string(i) +
                   R"(", "position": [)" + std::to_string((i % 20) * 2) + ", -1, " +
                   std::to_string((i / 20) * 2) +
                   R"(], "components": [{"type": "BoxCollider", "size": [1.8, 1, 1.8]}]})";
    }
    // Pick-up i starts above static 40 + i: number 3 is at x = 6, z = 4, as is static 43 (43 % 20
    // = 3, 43 / 20 = 2). Each entry begins with a comma, which relies on the statics coming first.
    for (int i = 0; i < kPickUps; ++i) {
        objects += R"(, {"name": "PickUp)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(i * 2) + R"(, 1, 4], "components": [
                   {"type": "SphereCollider", "radius": 0.3}, {"type": "Rigidbody"},
                   {"type": "Moveable_PickUp"}]})";
    }
    return objects;
}

void PickUpStep(benchmark::State& state, bool ignoring) {
    bench::BenchGame game(PickUpObjects(), "");
    std::vector<engine::Collider*> pickUps;
    std::vector<engine::Collider*> statics;
    for (int i = 0; i < kPickUps; ++i)
        pickUps.push_back(engine::GameObject::Find("PickUp" + std::to_string(i))
                              ->GetComponent<engine::Collider>());
    for (int i = 0; i < kStatics; ++i)
        statics.push_back(engine::GameObject::Find("Static" + std::to_string(i))
                              ->GetComponent<engine::Collider>());
    // The pairs are registered before the timed loop, so only their effect on the steps is
    // measured. The inner loop makes 20 x 20 calls and so names each pair in both orders; the
    // statics add 20 x 50. Statics 0 to 49 include those under the first ten pick-ups.
    if (ignoring) {
        for (engine::Collider* a : pickUps) {
            for (engine::Collider* b : pickUps) engine::Physics::IgnoreCollision(a, b, true);
            for (int s = 0; s < 50; ++s) engine::Physics::IgnoreCollision(a, statics[s], true);
        }
    }
    engine::Physics3DWorld* world = engine::Physics3DWorld::Get(true);
    game.host().StepFrames(2);
    for (auto _ : state) {
        // The component lookup is timed too, but it is the same in both variants and so adds
        // equally to each side of the comparison.
        for (engine::Collider* c : pickUps) {
            auto* pickUp = c->gameObject()->GetComponent<QV::Moveable_PickUp>();
            // The target is taken from the current position each time, so it stays 0.01 above the
            // body instead of running away from it. It must be set before UpdateFixedJoint, and
            // both come before the step that is to act on them.
            pickUp->OverrideMoveToPosition(c->transform()->position() +
                                           engine::Vector3(0, 0.01f, 0));
            pickUp->UpdateFixedJoint();
        }
        // The world is stepped directly with a fixed 0.02 s, so each iteration is exactly one
        // physics step, whatever the real time taken.
        world->PhysicsStep(0.02f);
    }
}

void BM_PickUpStep(benchmark::State& state) {
    PickUpStep(state, false);
}
BENCHMARK(BM_PickUpStep);

void BM_PickUpStepIgnoring(benchmark::State& state) {
    PickUpStep(state, true);
}
BENCHMARK(BM_PickUpStepIgnoring);

}  // namespace

BENCHMARK_MAIN();

// Polygon navigation on a mesh of 100 vertices (an uneven ring of 88 and three square holes),
// character evasion off so that the visibility graph is cached: the time of one route search
// (the goal: under 2 ms) and of the disc probes that test lines, which must not allocate,
// against a plain probe that walks every edge without the band index.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/LoopGeometry.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"
#include "qv/core/KickStarter.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Writes a scene whose polygon collider has a wavy ring as its first path and three squares as the
// others, then drives the navigation engine along ten fixed trips. One benchmark times complete
// route searches; the other two step discs along the trips' straight lines, one asking the engine
// and one testing the collider's geometry directly. Each benchmark builds its own game first,
// because the engine is reached through that game's navigation manager. The probe count is worked
// out ahead of the loops and turns total time into time per probe.
std::string Mesh() {
    std::string outer;
    for (int i = 0; i < 88; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 88.0f;
        // Odd vertices stand 0.6 farther out and the sine adds three lobes, so the radius stays
        // between 9.2 and 11.4. The trips' ends, all less than 8 from the centre, lie well within
        // the ring.
        const float r = 10.0f + (i % 2 ? 0.6f : 0.0f) + 0.8f * std::sin(3.0f * a);
        outer += (outer.empty() ? "[" : ", [") + std::to_string(r * std::cos(a)) + ", " +
                 std::to_string(r * std::sin(a)) + "]";
    }
    std::string paths = "[[" + outer + "]";
    // Each square is 2 wide, so the first covers x from -5 to -3 and y from -1 to 1. With four
    // corners each they add 12 vertices to the ring's 88.
    for (const Vector2 c : {Vector2(-4, 0), Vector2(3, 3), Vector2(2, -4)}) {
        paths += ", [";
        const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            paths += (k ? ", [" : "[") + std::to_string(c.x + corners[k].x) + ", " +
                     std::to_string(c.y + corners[k].y) + "]";
        }
        paths += "]";
    }
    paths += "]";
    // The id must stay equal to the navMesh object number in the settings the benchmarks pass,
    // which is how the mesh is chosen.
    return R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
           paths + R"(}, {"type": "NavigationMesh", "characterEvasion": "None"}]})";
}

// The list is built on the first call and then shared, so walking it inside a timed loop allocates
// nothing. Some straight lines cross a hole: the first trip, along y = 0, runs through the square
// at (-4, 0).
const std::vector<std::pair<Vector3, Vector3>>& Trips() {
    static const std::vector<std::pair<Vector3, Vector3>> trips = {
        {{-7, 0, 0}, {7, 0, 0}},  {{0, -7, 0}, {4, 6, 0}},   {{-6, 3, 0}, {5, -5, 0}},
        {{3, 7, 0}, {-4, -3, 0}}, {{-2, 0, 0}, {6, 3, 0}},   {{2, -7, 0}, {-5, 1, 0}},
        {{6, 0, 0}, {-7, -2, 0}}, {{0, 0, 0}, {3, 5.5f, 0}}, {{-4, 3, 0}, {2, -6, 0}},
        {{7, -3, 0}, {-2, 5, 0}}};
    return trips;
}

// Gives null when the manager's engine is of another type or not set, which the callers test. The
// manager keeps ownership, so the pointer is good only while the game lives.
QV::NavigationEngine_PolygonCollider* Engine() {
    return dynamic_cast<QV::NavigationEngine_PolygonCollider*>(
        QV::KickStarter::navigationManager()->navigationEngine.get());
}

void BM_PolygonSearch(benchmark::State& state) {
    bench::BenchGame game(Mesh(),
                          R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})");
    QV::NavigationEngine_PolygonCollider* engine = Engine();
    if (!engine) {
        state.SkipWithError("no polygon engine");
        return;
    }
    // An untimed pass over the same trips, so the work of filling the cache does not count towards
    // the searches measured below.
    for (const auto& [a, b] : Trips()) benchmark::DoNotOptimize(engine->GetPointsArray(a, b));
    for (auto _ : state) {
        for (const auto& [a, b] : Trips()) benchmark::DoNotOptimize(engine->GetPointsArray(a, b));
    }
    // One iteration makes ten searches: 100 iterations in 0.5 s are 1000 searches, 1 / 0.5 = 2,
    // inverted 0.5 ms each.
    state.counters["ms_per_search"] =
        benchmark::Counter(static_cast<double>(state.iterations() * Trips().size()) * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PolygonSearch)->Unit(benchmark::kMillisecond);

// Lines across the mesh, probed disc by disc.
void BM_PolygonProbes(benchmark::State& state) {
    bench::BenchGame game(Mesh(),
                          R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})");
    QV::NavigationEngine_PolygonCollider* engine = Engine();
    if (!engine) {
        state.SkipWithError("no polygon engine");
        return;
    }
    long probes = 0;
    for (const auto& [a, b] : Trips()) {
        // Rounding up matches the loop below, which starts at 0 and stops short of the end: a
        // length of 14 with a step of 0.3 gives 46.67, so 47 probes, the last at 13.8.
        probes += static_cast<long>(std::ceil(glm::length(b - a) / engine->searchStep));
    }
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        for (const auto& [a, b] : Trips()) {
            // Probe the whole line (IsLineClear stops at the first blocked disc).
            const Vector2 from(a.x, a.y);
            const Vector2 to(b.x, b.y);
            const float length = glm::length(to - from);
            // Dividing by the length needs trips whose two ends differ.
            const Vector2 dir = (to - from) / length;
            for (float t = 0; t < length; t += engine->searchStep) {
                benchmark::DoNotOptimize(
                    engine->Perform2DOverlapCircle(from + dir * t, engine->searchRadius));
            }
        }
    }
    // The counter is read here, before the counters' own set-up can add much, and the total is
    // shared out over all probes of all iterations.
    state.counters["allocations_per_probe"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations() * probes));
    state.counters["ns_per_probe"] =
        benchmark::Counter(static_cast<double>(state.iterations() * probes) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PolygonProbes);

// The same probes tested plainly: the point test and the edge distances over every edge.
void BM_PlainProbes(benchmark::State& state) {
    bench::BenchGame game(Mesh(),
                          R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})");
    // The engine only supplies the step and radius here, so that both probe benchmarks test the
    // same discs.
    QV::NavigationEngine_PolygonCollider* engine = Engine();
    auto* collider = engine::GameObject::Find("NavMesh")->GetComponent<engine::PolygonCollider2D>();
    if (!engine || !collider) {
        state.SkipWithError("no polygon engine");
        return;
    }
    // Taken once, outside the timed loop, so that building the world-space loops is not part of a
    // probe's cost.
    const engine::LoopGeometry loops = collider->WorldGeometry();
    long probes = 0;
    for (const auto& [a, b] : Trips()) {
        probes += static_cast<long>(std::ceil(glm::length(b - a) / engine->searchStep));
    }
    const float r = engine->searchRadius;
    for (auto _ : state) {
        for (const auto& [a, b] : Trips()) {
            const Vector2 from(a.x, a.y);
            const Vector2 to(b.x, b.y);
            const float length = glm::length(to - from);
            const Vector2 dir = (to - from) / length;
            for (float t = 0; t < length; t += engine->searchStep) {
                const Vector2 p = from + dir * t;
                Vector2 nearest{0.0f};
                float sqr = 0.0f;
                // A centre inside the loops settles it without measuring edges. Otherwise the disc
                // meets the outline if the nearest point is within the radius, compared as squares
                // to spare a root: for a radius of 0.2 the limit is 0.04.
                const bool meets =
                    loops.Inside(p) || (loops.NearestOnOutline(p, nearest, sqr) && sqr <= r * r);
                // Without a use of the result the compiler could drop the whole test.
                benchmark::DoNotOptimize(meets);
            }
        }
    }
    state.counters["ns_per_probe"] =
        benchmark::Counter(static_cast<double>(state.iterations() * probes) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainProbes);

}  // namespace

BENCHMARK_MAIN();

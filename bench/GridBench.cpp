// Grid A* on 200 x 200 cells, about 30 % blocked (seeded), 100 routes: the engine's search
// (one reused heap and route buffer, closed cells marked by a stamp) against a textbook A*
// (std::priority_queue with lazy deletion, containers made per search) in the same run.
// Both must find routes of equal cost; "cost_mismatches" counts any difference. The goals:
// the engine's time no more than the textbook's, and no allocation per search.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "qv/characters/navigation/Grid2D.h"
#include "qv/characters/navigation/Pathfinding.h"

namespace {

// The Fixture indexes the grid from 0 to 199 on both axes, so its box size and spacing must keep
// giving at least this many cells a side: 20 / 0.1 = 200.
constexpr int kSize = 200;
constexpr int kRoutes = 100;

// Members are destroyed in reverse order, which matters here: trips point at the grid's nodes, and
// the grid is built from a box on an object the host created. Keep the host first.
struct Fixture {
    engine::Host host;
    std::unique_ptr<QV::Grid2D> grid;
    std::vector<std::pair<QV::Node*, QV::Node*>> trips;

    Fixture() {
        engine::GameObject* object = host.CreateGameObject("Area");
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = {20.0f, 20.0f};
        grid = std::make_unique<QV::Grid2D>(box, 0.1f, 0.1f);
        // The fixed seed makes every Fixture draw the same blocked cells and the same trips, so
        // the two benchmarks solve identical problems. An extra random draw below would change
        // both.
        engine::Random::InitState(2024);
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y)
                grid->At(x, y).isWalkable = engine::Random::value() > 0.3f;
        }
        // Draws repeat until enough trips qualify: both ends walkable and distinct. A trip may
        // still have no route between its ends; both searches then count as -1.
        while (static_cast<int>(trips.size()) < kRoutes) {
            QV::Node* a =
                &grid->At(engine::Random::Range(0, kSize), engine::Random::Range(0, kSize));
            QV::Node* b =
                &grid->At(engine::Random::Range(0, kSize), engine::Random::Range(0, kSize));
            if (a->isWalkable && b->isWalkable && a != b) trips.emplace_back(a, b);
        }
    }
};

// Counting begins at the start node, so a route that leaves it out still pays for its first step.
// An empty route costs 0.
int RouteCost(const QV::Node* start, const std::vector<QV::Node*>& route) {
    int cost = 0;
    const QV::Node* previous = start;
    for (const QV::Node* n : route) {
        cost += QV::Pathfinding::GetDistance(*previous, *n);
        previous = n;
    }
    return cost;
}

// The textbook version: g, parents and closed flags made per search; stale queue entries are
// skipped when popped.
int TextbookCost(QV::Grid2D& grid, const QV::Node* start, const QV::Node* end) {
    const int w = grid.gridSizeX;
    const int h = grid.gridSizeY;
    // Flattens a cell to x * h + y; the main loop undoes it with / h and % h. With h = 200, cell
    // (3, 7) is 607, and 607 / 200 = 3, 607 % 200 = 7.
    const auto index = [h](const QV::Node* n) { return n->GridX * h + n->GridY; };
    std::vector<int> g(static_cast<size_t>(w * h), INT32_MAX);
    std::vector<int> parent(static_cast<size_t>(w * h), -1);
    std::vector<char> closed(static_cast<size_t>(w * h), 0);
    struct Entry {
        int f;
        int hc;
        int node;
        // Used through std::greater, this puts the smallest f on top. Equal f goes to the smaller
        // hc: {20, 4} pops before {20, 10}.
        bool operator>(const Entry& o) const { return f != o.f ? f > o.f : hc > o.hc; }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    g[static_cast<size_t>(index(start))] = 0;
    const int h0 = QV::Pathfinding::GetDistance(*start, *end);
    open.push({h0, h0, index(start)});
    while (!open.empty()) {
        const Entry e = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up. With hc 10, costs 24 and
        // then 20 give f 34 and 30: 30 pops first and closes the cell, and 34 is dropped here.
        if (closed[static_cast<size_t>(e.node)]) continue;
        closed[static_cast<size_t>(e.node)] = 1;
        const QV::Node& current = grid.At(e.node / h, e.node % h);
        // The goal is tested on popping, not on pushing, because a cheaper way to it may still be
        // waiting in the queue.
        if (&current == end) return g[static_cast<size_t>(e.node)];
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = current.GridX + dx;
                const int y = current.GridY + dy;
                // Diagonal steps are taken even between two blocked cells. The engine's search has
                // to follow the same movement rule for the costs to agree.
                if ((dx == 0 && dy == 0) || !grid.InRange(x, y)) continue;
                const QV::Node& next = grid.At(x, y);
                const int ni = index(&next);
                if (!next.IsWalkable() || closed[static_cast<size_t>(ni)]) continue;
                const int cost =
                    g[static_cast<size_t>(e.node)] + QV::Pathfinding::GetDistance(current, next);
                if (cost < g[static_cast<size_t>(ni)]) {
                    g[static_cast<size_t>(ni)] = cost;
                    parent[static_cast<size_t>(ni)] = e.node;
                    const int hc = QV::Pathfinding::GetDistance(next, *end);
                    open.push({cost + hc, hc, ni});
                }
            }
        }
    }
    return -1;
}

void BM_GridEngineSearch(benchmark::State& state) {
    engine::Log::SetStderr(false);
    Fixture f;
    QV::Pathfinding pathfinding;
    std::vector<QV::Node*> route;
    // A route that visits no cell twice cannot be longer than the cell count, so this buffer never
    // has to grow during the measured searches.
    route.reserve(static_cast<size_t>(kSize * kSize));
    // Warm up, and check the costs against the textbook's.
    int mismatches = 0;
    for (const auto& [a, b] : f.trips) {
        const bool found = pathfinding.FindRoute(a, b, *f.grid, route);
        const int cost = found ? RouteCost(a, route) : -1;
        if (cost != TextbookCost(*f.grid, a, b)) ++mismatches;
    }
    // Read after the checking pass, so the textbook's containers and any first-time growth in the
    // engine's search stay out of the count.
    const long before = qvbench::allocations.load();
    for (auto _ : state) {
        for (const auto& [a, b] : f.trips)
            benchmark::DoNotOptimize(pathfinding.FindRoute(a, b, *f.grid, route));
    }
    state.counters["allocations_per_search"] =
        benchmark::Counter(static_cast<double>(qvbench::allocations.load() - before) /
                           static_cast<double>(state.iterations() * kRoutes));
    state.counters["cost_mismatches"] = mismatches;
    state.SetItemsProcessed(state.iterations() * kRoutes);
}
BENCHMARK(BM_GridEngineSearch)->Unit(benchmark::kMillisecond);

void BM_GridTextbookSearch(benchmark::State& state) {
    engine::Log::SetStderr(false);
    Fixture f;
    for (auto _ : state) {
        for (const auto& [a, b] : f.trips) benchmark::DoNotOptimize(TextbookCost(*f.grid, a, b));
    }
    state.SetItemsProcessed(state.iterations() * kRoutes);
}
BENCHMARK(BM_GridTextbookSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

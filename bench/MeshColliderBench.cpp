// Mesh-collider navigation on a floor of 292 vertices (a 16 x 16 grid of cells with a hole of
// 2 x 2 cells, and a one-triangle island out of reach): the time of one route search round
// the hole and of one to the island (the goal: each under 10 ms), against the plain vertex
// walk that re-runs its passes until their count passes the vertex count and tests every
// vertex in each pass. Both must give the same route.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine_meshCollider.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/WrittenVertexWalk.h"

namespace {

using engine::Vector3;
using Route = std::vector<Vector3>;
using Engine = QV::NavigationEngine_meshCollider;

// Fills the mesh with 17 x 17 = 289 grid vertices centred on the origin, then the island's three,
// 292 in all. Triangles refer to vertices by index, so the rows must be laid down in the order
// that `at` computes.
void BuildFloor(engine::Mesh& mesh) {
    constexpr int n = 16;
    // Row-major index with 17 vertices to a row: at(8, 8) = 8 * 17 + 8 = 144, the vertex at the
    // origin.
    const auto at = [](int x, int z) { return z * (n + 1) + x; };
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            mesh.vertices.emplace_back(static_cast<float>(x - n / 2), 0.0f,
                                       static_cast<float>(z - n / 2));
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // Leaves out four cells, which opens a hole from -1 to 1 in x and z. Vertex 144 in its
            // middle stays in the list, though no triangle uses it.
            if ((x == 7 || x == 8) && (z == 7 || z == 8)) continue;
            // Both triangles of a cell share the diagonal from (x, z) to (x + 1, z + 1), and
            // neighbouring cells share vertices by index.
            mesh.triangles.insert(mesh.triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1),
                                                         at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    // Taken before the insert, so it is the index of the first island vertex, 289. The island
    // shares no vertex with the grid.
    const int island = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{30, 0, 0}, {30, 0, 1}, {31, 0, 1}});
    mesh.triangles.insert(mesh.triangles.end(), {island, island + 1, island + 2});
}

// The failure flag is dropped: callers compare or time the route alone.
Route PlainComplexPath(Engine& e, const Vector3& start, const Vector3& target) {
    bool failed = false;
    return qvtest::WrittenVertexWalk(e, start, target, failed);
}

class Floor {
public:
    Floor()
        : game_(
              R"({"name": "NavMesh", "id": 10, "components": [{"type": "MeshCollider"}, {"type": "NavigationMesh"}]})",
              R"(, "navigationMethod": "meshCollider", "navMesh": {"object": 10})") {
        BuildFloor(mesh_);
        if (engine::GameObject* object = engine::GameObject::Find("NavMesh")) {
            object->GetComponent<engine::MeshCollider>()->sharedMesh = &mesh_;
        }
        // Null when the navigation manager holds another kind of engine; Search checks for that.
        engine_ =
            dynamic_cast<Engine*>(QV::KickStarter::navigationManager()->navigationEngine.get());
    }
    Engine* engine() { return engine_; }

private:
    bench::BenchGame game_;
    engine::Mesh mesh_;
    Engine* engine_ = nullptr;
};

// At z = 0.5 the straight line from x = -3 to x = 3 runs through the hole, so the route has to
// bend round it.
const Vector3 kStart{-3, 0, 0.5f};
const Vector3 kAcross{3, 0, 0.5f};
// Inside the island triangle, which at z = 0.5 spans x 30 to 30.5.
const Vector3 kIsland{30.2f, 0, 0.5f};

void Search(benchmark::State& state, const Vector3& target, bool plain) {
    Floor floor;
    Engine* e = floor.engine();
    if (!e) {
        state.SkipWithError("no mesh-collider engine");
        return;
    }
    const Vector3 start = e->GetNearestToMesh(kStart);
    const Vector3 end = e->GetNearestToMesh(target);
    // Compared once, outside the timed loop, so a mismatch reports an error instead of a time.
    if (e->FindComplexPath(start, end, false) != PlainComplexPath(*e, start, end)) {
        state.SkipWithError("the walks differ");
        return;
    }
    for (auto _ : state) {
        if (plain) {
            benchmark::DoNotOptimize(PlainComplexPath(*e, start, end));
        } else {
            benchmark::DoNotOptimize(e->GetPointsArray(kStart, target));
        }
    }
}

void BM_MeshColliderReachable(benchmark::State& state) {
    Search(state, kAcross, false);
}
void BM_MeshColliderReachablePlainWalk(benchmark::State& state) {
    Search(state, kAcross, true);
}
void BM_MeshColliderUnreachable(benchmark::State& state) {
    Search(state, kIsland, false);
}
void BM_MeshColliderUnreachablePlainWalk(benchmark::State& state) {
    Search(state, kIsland, true);
}
BENCHMARK(BM_MeshColliderReachable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshColliderReachablePlainWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshColliderUnreachable)->Unit(benchmark::kMillisecond);
// Fixed at one iteration, so the reported time is a single sample, not an average.
BENCHMARK(BM_MeshColliderUnreachablePlainWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

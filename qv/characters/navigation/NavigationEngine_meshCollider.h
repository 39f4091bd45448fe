#pragma once
// The engine of 3D scenes whose walkable area is the mesh collider of the scene's navigation
// mesh. Walkability is tested by rays cast down onto the mesh; a route is a straight line when
// every probe of the segment lands on it, otherwise a greedy walk over the mesh's vertices,
// then shortened.

#include <vector>

#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/NavigationEngine.h"

namespace engine {
class GameObject;
class MeshCollider;
}  // namespace engine

namespace QV {

// A mesh vertex in world space and its distance to the point the search sorts by.
struct NavMeshData {
    engine::Vector3 vertex{0.0f};
    float distance = 0.0f;
};

class NavigationEngine_meshCollider : public NavigationEngine {
public:
    engine::Vector3 upDirection{0.0f, 1.0f, 0.0f};
    bool pathFailed = false;

    void OnReset(NavigationMesh* navMesh) override;
    std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                const engine::Vector3& targetPosition,
                                                Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    engine::Vector3 GetPointNear(const engine::Vector3& point, float minDistance,
                                 float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMesh"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override;
    bool RequiresNavMeshGameObject() const override { return true; }

    engine::Vector3 GetNearestToMesh(const engine::Vector3& point);
    // Every probe k/100 (k = 0..99) of the segment, lifted to the higher end, lands on the
    // mesh (or, when they count, on another collider of its layer).
    bool IsLineClear(engine::Vector3 from, engine::Vector3 to, bool ignoreOtherColliders);
    // The first probe that lands on another object than the mesh; zero when none does.
    engine::Vector3 GetLineBreak(engine::Vector3 from, engine::Vector3 to);
    std::vector<engine::Vector3> FindComplexPath(const engine::Vector3& startPosition,
                                                 const engine::Vector3& targetPosition,
                                                 bool ignoreOtherColliders);
    // The mesh's vertices in world space, nearest to the point first (ties by index).
    std::vector<engine::Vector3> CreateVertexArray(const engine::Vector3& targetPosition);
    static bool IsVertexImperfect(const engine::Vector3& vertex,
                                  const std::vector<engine::Vector3>& points);
    static float GetPathLength(const std::vector<engine::Vector3>& points,
                               const engine::Vector3& vertex, const engine::Vector3& target);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavigationEngine);
    }

private:
    enum class Probe { Miss, Mesh, Other };
    // What every probe of one test shares: the mesh's layer and, when the mesh's own collider
    // is the only one on it, that collider and the map into its space, so that probes go
    // straight to its triangles with the same answers.
    struct ProbeSetup {
        bool ready = false;
        const engine::GameObject* meshObject = nullptr;
        int mask = 0;
        float length = 0.0f;
        const engine::MeshCollider* only = nullptr;
        glm::mat4 toLocal{1.0f};
        engine::Vector3 localDown{0.0f};
    };
    ProbeSetup PrepareProbes() const;
    Probe ProbeAt(const ProbeSetup& setup, const engine::Vector3& point) const;
    bool IsLineClear(const ProbeSetup& setup, engine::Vector3 from, engine::Vector3 to,
                     bool ignoreOtherColliders) const;
    // Lifts the lower end to the higher one's height along the up direction.
    void EqualiseHeights(engine::Vector3& from, engine::Vector3& to) const;
    NavigationMesh* SceneMesh() const;

    // One pass of the vertex walk: the vertex it adds, or -1 when none is left.
    int ChooseVertex(const ProbeSetup& setup, const std::vector<engine::Vector3>& vertices,
                     const std::vector<engine::Vector3>& result, const engine::Vector3& target,
                     bool ignoreOtherColliders);
    // The pass as written: every unvisited vertex in order, the best kept.
    int ScanInOrder(const ProbeSetup& setup, const std::vector<engine::Vector3>& vertices,
                    const engine::Vector3& last, const engine::Vector3& target,
                    bool ignoreOtherColliders);
    bool SeesTarget(const ProbeSetup& setup, const std::vector<engine::Vector3>& vertices,
                    int index, const engine::Vector3& target, bool ignoreOtherColliders);
    bool SeesLast(const ProbeSetup& setup, const std::vector<engine::Vector3>& vertices, int index,
                  const engine::Vector3& last, bool ignoreOtherColliders);

    engine::Vector3 down_{0.0f, -1.0f, 0.0f};
    std::vector<NavMeshData> sortBuffer_;
    // The walk's working state, kept between searches: per vertex whether it sees the target
    // and the last point (-1 not yet known), whether it is visited, and this pass's lengths
    // and order by length.
    std::vector<signed char> seesTarget_;
    std::vector<signed char> seesLast_;
    std::vector<char> visited_;
    std::vector<float> lengths_;
    std::vector<int> byLength_;
};

}  // namespace QV

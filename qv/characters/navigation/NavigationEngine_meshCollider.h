#pragma once
// The engine of 3D scenes whose walkable area is the mesh collider of the scene's navigation
// mesh. Walkability is tested by rays cast down onto the mesh; a route is a straight line when
// every probe of the segment lands on it, otherwise a greedy walk over the mesh's vertices,
// then shortened.

#include <vector>

#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/NavigationEngine.h"

namespace engine {
class MeshCollider;
}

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
    Probe ProbeAt(const engine::Vector3& point);
    // Lifts the lower end to the higher one's height along the up direction.
    void EqualiseHeights(engine::Vector3& from, engine::Vector3& to) const;
    NavigationMesh* SceneMesh() const;

    engine::Vector3 down_{0.0f, -1.0f, 0.0f};
    std::vector<NavMeshData> sortBuffer_;
};

}  // namespace QV

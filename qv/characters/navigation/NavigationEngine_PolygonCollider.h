#pragma once
// The polygon engine of 2D scenes: a straight line when the segment stays on the mesh, else
// the shortest route through the visibility graph of the mesh's polygon vertices (outer edges,
// holes, and rings cut around standing characters). "On the mesh" is tested by probing discs
// along the segment: each must meet exactly one collider of the navigation layer.

#include <array>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "qv/characters/navigation/DiscProbeSet.h"
#include "qv/characters/navigation/NavigationEngine.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
class Transform;
}  // namespace engine

namespace QV {

class NavigationEngine_PolygonCollider : public NavigationEngine {
public:
    static constexpr int MAXNODES = 1000;

    // Per polygon collider: the cached visibility weights (square, with the start and end
    // rows first) and the world points of all its paths.
    std::vector<std::vector<float>> allCachedGraphs;
    std::vector<std::vector<engine::Vector2>> allVertexData;
    float searchRadius = 0.02f;
    float searchStep = 0.04f;

    static constexpr engine::Vector2 dir_n{0.0f, 1.0f};
    static constexpr engine::Vector2 dir_s{0.0f, -1.0f};
    static constexpr engine::Vector2 dir_w{-1.0f, 0.0f};
    static constexpr engine::Vector2 dir_e{1.0f, 0.0f};
    static constexpr engine::Vector2 dir_ne{0.71f, 0.71f};
    static constexpr engine::Vector2 dir_se{0.71f, -0.71f};
    static constexpr engine::Vector2 dir_sw{-0.71f, -0.71f};
    static constexpr engine::Vector2 dir_nw{-0.71f, 0.71f};
    static constexpr engine::Vector2 dir_nne{0.37f, 0.93f};
    static constexpr engine::Vector2 dir_nee{0.93f, 0.37f};
    static constexpr engine::Vector2 dir_see{0.93f, -0.37f};
    static constexpr engine::Vector2 dir_sse{0.37f, -0.93f};
    static constexpr engine::Vector2 dir_ssw{-0.37f, -0.93f};
    static constexpr engine::Vector2 dir_sww{-0.93f, -0.37f};
    static constexpr engine::Vector2 dir_nww{-0.93f, 0.37f};
    static constexpr engine::Vector2 dir_nnw{-0.37f, 0.93f};

    void OnReset(NavigationMesh* navMesh) override;
    std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                const engine::Vector3& targetPosition,
                                                Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    engine::Vector3 GetPointNear(const engine::Vector3& point, float minDistance,
                                 float maxDistance) override;
    std::string GetPrefabName() const override { return "NavMesh2D"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override { ResetHoles(navMesh, true); }
    bool RequiresNavMeshGameObject() const override { return true; }

    void CalcSearchRadius(const NavigationMesh* navMesh);
    // Answered for the whole line at once.
    bool IsLineClear(engine::Vector2 from, engine::Vector2 to);
    // The same answer, disc by disc through the physics queries: the plain form to hold the
    // whole-line answer to.
    bool IsLineClearByDiscs(engine::Vector2 from, engine::Vector2 to);
    engine::Vector2 GetNearestToMesh(engine::Vector2 point,
                                     const engine::PolygonCollider2D* collider,
                                     bool hasMultipleColliders);
    engine::Vector2 GetNearestOffMesh(engine::Vector2 point,
                                      const engine::PolygonCollider2D* collider);
    static std::vector<engine::Vector2> AddEndsToList(
        const std::vector<engine::Vector2>& vertexData, engine::Vector2 startPosition,
        engine::Vector2 endPosition);
    std::vector<float> pointsToWeight(const std::vector<engine::Vector2>& points, bool useCache,
                                      int meshIndex);
    // Dijkstra over the dense weights (-1: no edge); none when the destination is unreachable.
    static std::optional<std::vector<int>> buildSpanningTree(int source, int destination,
                                                             const std::vector<float>& weight);
    // The search of one route over its points: the cache's matrix between vertices when
    // useCache finds it filled, lines probed as the search asks for them otherwise.
    std::optional<std::vector<int>> FindPrecedence(const std::vector<engine::Vector2>& points,
                                                   bool useCache, int meshIndex);
    std::optional<std::vector<int>> SearchVisibility(const std::vector<engine::Vector2>& points,
                                                     const std::vector<float>* cached);
    // Destination first, source last; none when the chain is broken or longer than MAXNODES.
    static std::optional<std::vector<int>> getShortestPath(int source, int destination,
                                                           const std::vector<int>& precedence);
    void ResetHoles(NavigationMesh* navMesh, bool rebuild);
    void RebuildVertexArray(const engine::PolygonCollider2D& collider, int index);
    void CreateCache(int index);
    void AddCharHoles(const std::vector<engine::PolygonCollider2D*>& navPolys, Char* charToExclude,
                      NavigationMesh* navMesh);
    engine::Vector2 GetLineIntersect(engine::Vector2 from, engine::Vector2 to);
    int Perform2DOverlapCircle(engine::Vector2 point, float radius);
    int Perform2DOverlapPoint(engine::Vector2 point);

    // Through the navigation layer, triggers included.
    const engine::ContactFilter2D& ContactFilter2D();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavigationEngine);
    }

private:
    // While it lives, probes test only the colliders the filter allowed when it began: the
    // weights are probed line after line with nothing changing in between, so the probes
    // answer as the full queries would, without looking for the colliders each time.
    class ProbeBatch;
    // How many of the batch's colliders the filter still allows and the test holds for; the
    // first is kept in `results`.
    template <class Test>
    int CountInBatch(Test&& test);

    // The cached graph of the mesh collider at the index, when the cache is to be used and has
    // a place for it; null otherwise.
    std::vector<float>* CachedGraph(bool useCache, int meshIndex);
    // Whether the scene mesh's collider at the index is live, so that probes can see it.
    bool CanProbe(int index);

    std::optional<engine::ContactFilter2D> contactFilter_;
    engine::ContactFilter2D defaultFilter_;
    std::array<engine::Collider2D*, 1> results{};
    DiscProbeSet probes_;
    bool batched_ = false;
};

}  // namespace QV

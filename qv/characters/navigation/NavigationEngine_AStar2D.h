#pragma once
// The grid engine of 2D scenes: a Grid2D over each 2D collider of the scene's navigation mesh
// (cells of accuracy x 0.1 units), searched by A* with string pulling. Standing characters
// block the cells under them during a search.

#include <memory>
#include <utility>
#include <vector>

#include "qv/characters/navigation/Grid2D.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/characters/navigation/Pathfinding.h"

namespace engine {
class Collider2D;
}

namespace QV {

class NavigationEngine_AStar2D : public NavigationEngine {
public:
    void OnReset(NavigationMesh* navMesh) override;
    std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                const engine::Vector3& targetPosition,
                                                Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    std::string GetPrefabName() const override { return "NavMesh2D"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override;
    bool RequiresNavMeshGameObject() const override { return true; }

    Grid2D* GetGrid(const engine::Collider2D* collider);
    void AddCharHoles(Grid2D& grid, Char* charToExclude, NavigationMesh* navMesh);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavigationEngine);
    }

private:
    std::vector<std::pair<const engine::Collider2D*, std::unique_ptr<Grid2D>>> gridDict;
    Pathfinding pathfinding;
};

}  // namespace QV

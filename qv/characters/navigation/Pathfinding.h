#pragma once
// A* over a Grid2D's eight-connected cells (10 straight, 14 diagonal), then string pulling.
// One object serves every search: its open heap, neighbour array and route buffers are
// reused, and closed cells are marked by a search stamp, so a search allocates nothing once
// the buffers have grown to the grid.

#include <array>
#include <vector>

#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/Heap.h"
#include "qv/characters/navigation/Node.h"

namespace QV {

class Grid2D;

class Pathfinding {
public:
    static constexpr int MaxNeighbours = 8;

    // The cell centres (z 0) from the first step to the end cell; empty without a route.
    std::vector<engine::Vector3> FindPath(const engine::Vector3& startPosition,
                                          const engine::Vector3& targetPosition, Grid2D& grid);
    // The same into `points` (its storage is reused); false without a route.
    bool FindPath(const engine::Vector3& startPosition, const engine::Vector3& targetPosition,
                  Grid2D& grid, std::vector<engine::Vector3>& points);
    // The raw A* route (start cell excluded), before string pulling; false without one.
    bool FindRoute(Node* startNode, Node* endNode, Grid2D& grid, std::vector<Node*>& route);

    static int GetDistance(const Node& a, const Node& b);
    // Whether the straight line between the two cells' centres crosses only walkable cells.
    static bool PathIsClear(Grid2D& grid, const Node& a, const Node& b);

    std::array<Node*, MaxNeighbours> neighbourCache{};

private:
    void NodesToPoints(Grid2D& grid, Node* startNode, std::vector<engine::Vector3>& points);
    void PullStrings(Grid2D& grid);

    Heap<Node> openSet_;
    unsigned stamp_ = 0;
    std::vector<Node*> route_;
};

}  // namespace QV

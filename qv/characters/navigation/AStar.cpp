/*
 * Builds the grid once from the collider and hands searches to the pathfinder; FindPath before
 * Start, or without a collider, returns an empty path.
 */
#include "qv/characters/navigation/AStar.h"

#include "engine/physics2d/Collider2D.h"

namespace QV {

void AStar::Start() {
    if (!grid && navMesh) grid = std::make_unique<Grid2D>(navMesh.get(), cellWidth, cellWidth);
}

std::vector<engine::Vector3> AStar::FindPath(const engine::Vector3& startPosition,
                                             const engine::Vector3& targetPosition) {
    if (!grid) return {};
    return pathfinding.FindPath(startPosition, targetPosition, *grid);
}

}  // namespace QV

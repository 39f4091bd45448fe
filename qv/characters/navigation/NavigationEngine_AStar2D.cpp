/*
 * Finds 2D routes by picking one collider of the scene's mesh, taking the grid laid over it,
 * marking characters as obstacles there and running the path search on that grid. Grids are built
 * for every collider on reset and kept between searches, and a collider without one gets it on
 * first use. Cutting holes changes a collider's shape, so its grid is rebuilt straight afterwards.
 * The engine owns the grids, and a reset destroys them, so no grid pointer may be held across it.
 */
#include "qv/characters/navigation/NavigationEngine_AStar2D.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/Char.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavMeshTools.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector2;
using engine::Vector3;

void NavigationEngine_AStar2D::OnReset(NavigationMesh* navMesh) {
    if (!navMesh) return;
    gridDict.clear();
    float cell = navMesh->accuracy * 0.1f;
    // Written as a negated comparison so that NaN fails too; an accuracy of 1 gives cells of 0.1.
    if (!(cell > 0.0f) || !std::isfinite(cell)) {
        QVDebug::LogWarning("The NavMesh " + navMesh->gameObject()->name +
                                " needs an accuracy above zero - using 1.",
                            navMesh->gameObject());
        cell = 0.1f;
    }
    for (engine::Collider2D* collider : navMesh->Collider2Ds()) {
        gridDict.emplace_back(collider, std::make_unique<Grid2D>(collider, cell, cell));
    }
    // Comes after the grids exist, since ResetHoles rebuilds only those it can find.
    ResetHoles(navMesh);
}

void NavigationEngine_AStar2D::TurnOn(NavigationMesh* navMesh) {
    if (!NavMeshTools::PutOnNavigationLayer(navMesh)) return;
    OnReset(navMesh);
}

void NavigationEngine_AStar2D::ResetHoles(NavigationMesh* navMesh) {
    if (!navMesh) return;
    const auto& colliders = navMesh->PolygonCollider2Ds();
    for (size_t i = 0; i < colliders.size(); ++i) {
        // The index must follow the order of PolygonCollider2Ds, as it also selects the original
        // path count to go back to.
        NavMeshTools::ApplyHoles(*navMesh, *colliders[i], static_cast<int>(i));
        if (Grid2D* grid = GetGrid(colliders[i])) grid->Rebuild();
    }
}

Grid2D* NavigationEngine_AStar2D::GetGrid(const engine::Collider2D* collider) {
    for (auto& [key, grid] : gridDict) {
        if (key == collider) return grid.get();
    }
    return nullptr;
}

void NavigationEngine_AStar2D::AddCharHoles(Grid2D& grid, Char* charToExclude,
                                            NavigationMesh* navMesh) {
    if (!navMesh || navMesh->characterEvasion == CharacterEvasion::None) return;
    // Marks from the previous search go first, so characters that have since moved don't leave
    // blocked cells behind.
    grid.ClearCharHoles();
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    for (Char* character : handler->Characters()) {
        const Vector3 p = character->transform()->position();
        if (!grid.IsPointInside({p.x, p.y})) continue;
        auto* circle = character->GetComponent<engine::CircleCollider2D>();
        if (!circle) continue;
        // Moving characters are passed over unless the mesh evades all characters.
        if (character->charState != CharState::Idle &&
            navMesh->characterEvasion != CharacterEvasion::AllCharacters) {
            continue;
        }
        // The character being routed must not block the cells it stands on.
        if (character == charToExclude) continue;
        // A player under direct movement keeps its collider setting, yet still blocks cells like
        // the others.
        if (!(character->IsPlayer() && settings &&
              settings->movementMethod == MovementMethod::Direct)) {
            circle->isTrigger = true;
        }
        grid.AddCharHole({p.x, p.y}, circle->radius);
    }
}

std::vector<Vector3> NavigationEngine_AStar2D::GetPointsArray(const Vector3& startPosition,
                                                              const Vector3& targetPosition,
                                                              Char* _char) {
    SceneSettings* scene = KickStarter::sceneSettings();
    NavigationMesh* navMesh = scene ? scene->navMesh.get() : nullptr;
    if (!navMesh || navMesh->Collider2Ds().empty()) {
        return NavigationEngine::GetPointsArray(startPosition, targetPosition, _char);
    }
    const Vector2 start(startPosition.x, startPosition.y);
    engine::Collider2D* chosen = nullptr;
    for (engine::Collider2D* collider : navMesh->Collider2Ds()) {
        // The first collider that contains the start wins, even where several overlap; the target
        // has no say in the choice.
        if (collider->OverlapPoint(start)) {
            chosen = collider;
            break;
        }
    }
    if (!chosen) {
        float best = std::numeric_limits<float>::infinity();
        for (engine::Collider2D* collider : navMesh->Collider2Ds()) {
            const Vector2 d = collider->ClosestPoint(start) - start;
            const float sqr = glm::dot(d, d);
            // Testing for no choice yet takes the first collider whatever its distance, so one is
            // always chosen from the non-empty list.
            if (!chosen || sqr < best) {
                chosen = collider;
                best = sqr;
            }
        }
    }
    Grid2D* grid = GetGrid(chosen);
    if (!grid) {
        // The floor keeps a zero or negative accuracy from giving a cell size of zero or less.
        const float cell = std::max(navMesh->accuracy * 0.1f, 0.001f);
        gridDict.emplace_back(chosen, std::make_unique<Grid2D>(chosen, cell, cell));
        grid = gridDict.back().second.get();
    }
    // Obstacles are marked just before the search, so it sees the characters' present positions.
    AddCharHoles(*grid, _char, navMesh);
    return pathfinding.FindPath(startPosition, targetPosition, *grid);
}

}  // namespace QV

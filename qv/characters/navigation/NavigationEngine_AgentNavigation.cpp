#include "qv/characters/navigation/NavigationEngine_AgentNavigation.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/core/QVDebug.h"

namespace QV {

using engine::Vector3;

namespace {

std::string Point(const Vector3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

}  // namespace

bool NavigationEngine_AgentNavigation::SampleNear(Vector3& point, float limit) {
    for (int k = 0;; ++k) {
        const float radius = 0.001f + 0.05f * static_cast<float>(k);
        if (!(radius < limit)) return false;
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(point, hit, radius, engine::NavMesh::AllAreas)) {
            point = hit.position;
            return true;
        }
    }
}

std::vector<Vector3> NavigationEngine_AgentNavigation::GetPointsArray(const Vector3& startPosition,
                                                                      const Vector3& targetPosition,
                                                                      Char*) {
    Vector3 start = startPosition;
    Vector3 target = targetPosition;
    if (!engine::NavMesh::CalculatePath(start, target, engine::NavMesh::AllAreas, path_)) {
        const float length = glm::length(target - start);
        bool sampled = false;
        if (length > 0.001f) {
            SampleNear(start, length);
            sampled = SampleNear(target, length);
        }
        if (!sampled) {
            QVDebug::LogWarning("No path could be calculated between " + Point(start) + " and " +
                                Point(target));
            return {};
        }
        // A partial route, or none (the target alone), serves as well.
        engine::NavMesh::CalculatePath(start, target, engine::NavMesh::AllAreas, path_);
    }
    std::vector<Vector3> route(path_.corners.begin(), path_.corners.end());
    // The first corner is the start itself when it lies on the ground plane there: the mesh
    // may sit a little above or below where the character stands.
    if (route.size() >= 2 && engine::Mathf::Approximately(route.front().x, start.x) &&
        engine::Mathf::Approximately(route.front().z, start.z)) {
        route.erase(route.begin());
    }
    if (route.empty()) route.push_back(target);
    return route;
}

Vector3 NavigationEngine_AgentNavigation::GetPointNear(const Vector3& point, float minDistance,
                                                       float maxDistance) {
    const engine::Vector2 circle = engine::Random::insideUnitCircle();
    const float length = glm::length(circle);
    const engine::Vector2 unit = length > 0.00001f ? circle / length : engine::Vector2(0.0f);
    const float distance = engine::Random::Range(minDistance, maxDistance);
    const Vector3 candidate = point + Vector3(unit.x * distance, 0.0f, unit.y * distance);
    engine::NavMeshHit hit;
    if (engine::NavMesh::Raycast(point, candidate, hit, engine::NavMesh::AllAreas)) {
        return hit.position == Vector3(0.0f) ? point : hit.position;
    }
    return candidate;
}

void NavigationEngine_AgentNavigation::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh) return;
    QVDebug::LogWarning("Cannot enable NavMesh " + navMesh->gameObject()->name +
                            " as this scene's Navigation Method is Agent Navigation.",
                        navMesh->gameObject());
}

}  // namespace QV

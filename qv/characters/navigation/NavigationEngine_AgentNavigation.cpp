#include "qv/characters/navigation/NavigationEngine_AgentNavigation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/core/QVDebug.h"

namespace QV {

using engine::Vector3;

namespace {

std::string Point(const Vector3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

}  // namespace

bool NavigationEngine_AgentNavigation::MeshBox(const Vector3& point, Vector3& from, float& reach) {
    bool any = false;
    float nearest = 0.0f;
    for (const auto& surface : engine::NavMeshSurface::All()) {
        const engine::NavMeshData* data = surface ? surface->Data() : nullptr;
        if (!data) continue;
        const Vector3 inside = data->bounds().ClosestPoint(point);
        const float distance = glm::length(inside - point);
        if (!any || distance < nearest) {
            nearest = distance;
            from = inside;
        }
        any = true;
    }
    if (!any) return false;
    reach = 0.0f;
    for (const auto& surface : engine::NavMeshSurface::All()) {
        const engine::NavMeshData* data = surface ? surface->Data() : nullptr;
        if (!data) continue;
        const engine::Bounds& box = data->bounds();
        reach = std::max(
            reach, glm::length(glm::max(glm::abs(from - box.min()), glm::abs(from - box.max()))));
    }
    return true;
}

bool NavigationEngine_AgentNavigation::SampleNear(Vector3& point, float limit) {
    // The radii are those of a search that widens 0.05 at a time while below the limit, but
    // taken at doubling steps and ending on the last of them: the nearest mesh point is the
    // same, found in a few samples. The search starts where the point meets the baked meshes'
    // boxes and never reaches past them, so a point far off costs no more than one beside
    // them (the agent system's search grows with the area it covers).
    if (!(limit > 0.001f) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z)) {
        return false;
    }
    Vector3 from(0.0f);
    float reach = 0.0f;
    if (!MeshBox(point, from, reach)) return false;
    const double lastStep = std::ceil((static_cast<double>(limit) - 0.001) / 0.05) - 1.0;
    for (double step = 0.0, next = 1.0;; step = std::min(next, lastStep), next *= 2.0) {
        const float radius = static_cast<float>(0.001 + 0.05 * step);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(from, hit, radius, engine::NavMesh::AllAreas) &&
            WithinLimit(hit.position, point, limit)) {
            point = hit.position;
            return true;
        }
        if (step >= lastStep || radius >= reach) return false;
    }
}

bool NavigationEngine_AgentNavigation::WithinLimit(const Vector3& found, const Vector3& point,
                                                   float limit) {
    // To the precision of the limit itself: far off, a few units vanish in the rounding.
    const double distance = glm::length(glm::dvec3(found) - glm::dvec3(point));
    return distance <= static_cast<double>(limit) * (1.0 + 1e-6);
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

#include "qv/characters/navigation/NavigationEngine_meshCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshFilter.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavMeshTools.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/SettingsManager.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

using engine::Vector3;

namespace {

constexpr int kProbes = 100;

float SqrDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

NavigationMesh* NavigationEngine_meshCollider::SceneMesh() const {
    const SceneSettings* scene = KickStarter::sceneSettings();
    return scene ? scene->navMesh.get() : nullptr;
}

// ---- Probing ----

NavigationEngine_meshCollider::Probe NavigationEngine_meshCollider::ProbeAt(const Vector3& point) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const NavigationMesh* mesh = SceneMesh();
    if (!settings || !mesh) return Probe::Miss;
    const engine::GameObject* meshObject = mesh->gameObject();
    const auto hit =
        engine::Physics::Raycast(engine::Ray{point + upDirection * 2.0f, down_},
                                 settings->navMeshRaycastLength, 1 << meshObject->layer);
    if (!hit) return Probe::Miss;
    return hit->collider->gameObject() == meshObject ? Probe::Mesh : Probe::Other;
}

void NavigationEngine_meshCollider::EqualiseHeights(Vector3& from, Vector3& to) const {
    const float d = glm::dot(to - from, upDirection);
    if (d <= 0.0f) {
        to -= d * upDirection;
    } else {
        from += d * upDirection;
    }
}

bool NavigationEngine_meshCollider::IsLineClear(Vector3 from, Vector3 to,
                                                bool ignoreOtherColliders) {
    EqualiseHeights(from, to);
    for (int k = 0; k < kProbes; ++k) {
        const float t = static_cast<float>(k) / kProbes;
        const Probe probe = ProbeAt(from + (to - from) * t);
        if (probe == Probe::Miss) return false;
        if (probe == Probe::Other && !ignoreOtherColliders) return false;
    }
    return true;
}

Vector3 NavigationEngine_meshCollider::GetLineBreak(Vector3 from, Vector3 to) {
    EqualiseHeights(from, to);
    for (int k = 0; k < kProbes; ++k) {
        const Vector3 point = from + (to - from) * (static_cast<float>(k) / kProbes);
        if (ProbeAt(point) == Probe::Other) return point;
    }
    return Vector3(0.0f);
}

// ---- Vertices ----

std::vector<Vector3> NavigationEngine_meshCollider::CreateVertexArray(
    const Vector3& targetPosition) {
    std::vector<Vector3> vertices;
    NavigationMesh* mesh = SceneMesh();
    const auto* collider = mesh ? mesh->GetComponent<engine::MeshCollider>() : nullptr;
    const engine::Mesh* shared = collider ? collider->sharedMesh.get() : nullptr;
    if (!shared) {
        if (mesh) QVDebug::LogWarning("Active NavMesh has no mesh!", mesh->gameObject());
        return vertices;
    }
    const engine::Transform* at = mesh->transform();
    sortBuffer_.clear();
    for (const Vector3& v : shared->vertices) {
        const Vector3 world = at->TransformPoint(v);
        sortBuffer_.push_back({world, glm::length(world - targetPosition)});
    }
    // Stable: equal distances keep the mesh's order, so searches repeat exactly.
    std::stable_sort(
        sortBuffer_.begin(), sortBuffer_.end(),
        [](const NavMeshData& a, const NavMeshData& b) { return a.distance < b.distance; });
    vertices.reserve(sortBuffer_.size());
    for (const NavMeshData& d : sortBuffer_) vertices.push_back(d.vertex);
    return vertices;
}

Vector3 NavigationEngine_meshCollider::GetNearestToMesh(const Vector3& point) {
    if (ProbeAt(point) != Probe::Miss) return point;
    const std::vector<Vector3> vertices = CreateVertexArray(point);
    return vertices.empty() ? point : vertices.front();
}

bool NavigationEngine_meshCollider::IsVertexImperfect(const Vector3& vertex,
                                                      const std::vector<Vector3>& points) {
    return std::any_of(points.begin(), points.end(),
                       [&vertex](const Vector3& p) { return SqrDistance(p, vertex) < 1e-10f; });
}

float NavigationEngine_meshCollider::GetPathLength(const std::vector<Vector3>& points,
                                                   const Vector3& vertex, const Vector3& target) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    if (!points.empty()) length += glm::length(vertex - points.back());
    return length + glm::length(target - vertex);
}

// ---- Searching ----

std::vector<Vector3> NavigationEngine_meshCollider::FindComplexPath(const Vector3& startPosition,
                                                                    const Vector3& targetPosition,
                                                                    bool ignoreOtherColliders) {
    pathFailed = false;
    std::vector<Vector3> result{startPosition};
    const std::vector<Vector3> vertices = CreateVertexArray(GetNearestToMesh(targetPosition));
    std::vector<Vector3> visited;
    for (size_t pass = 1;; ++pass) {
        bool found = false;
        bool bestSeesTarget = false;
        float bestLength = 0.0f;
        Vector3 best(0.0f);
        for (const Vector3& v : vertices) {
            // A vertex no shorter than the best cannot replace it, whether or not it sees the
            // target: leave its (costly) clearance tests out.
            const float length = GetPathLength(result, v, targetPosition);
            if (found && length >= bestLength) continue;
            if (IsVertexImperfect(v, visited)) continue;
            if (!IsLineClear(v, result.back(), ignoreOtherColliders)) continue;
            const bool seesTarget = IsLineClear(targetPosition, v, ignoreOtherColliders);
            if (!seesTarget && bestSeesTarget) continue;
            best = v;
            bestLength = length;
            bestSeesTarget = seesTarget;
            found = true;
        }
        if (found) {
            result.push_back(best);
            if (bestSeesTarget) return result;
            visited.push_back(best);
        } else {
            // Every later pass would see the same vertices and find nothing again.
            pathFailed = true;
            return result;
        }
        if (pass > vertices.size()) {
            pathFailed = true;
            return result;
        }
    }
}

std::vector<Vector3> NavigationEngine_meshCollider::GetPointsArray(const Vector3& startPosition,
                                                                   const Vector3& targetPosition,
                                                                   Char*) {
    NavigationMesh* mesh = SceneMesh();
    if (!KickStarter::sceneSettings() || !mesh || !mesh->GetComponent<engine::Collider>()) {
        return {targetPosition};
    }
    const Vector3 start = GetNearestToMesh(startPosition);
    const Vector3 target = GetNearestToMesh(targetPosition);
    std::vector<Vector3> route{start};
    Vector3 end = target;
    if (!IsLineClear(target, start, false)) {
        route = FindComplexPath(start, target, false);
        if (pathFailed) {
            const Vector3 lineBreak = GetLineBreak(route.back(), target);
            if (lineBreak != Vector3(0.0f)) {
                end = lineBreak;
                if (IsLineClear(lineBreak, start, true)) {
                    route.assign(1, start);
                } else {
                    route = FindComplexPath(start, lineBreak, true);
                    if (pathFailed) route.assign(1, start);
                }
            }
        }
    }
    // Shortening: wherever two points see each other, the ones between go; then look again.
    if (route.size() >= 3) {
        for (size_t i = 0; i < route.size(); ++i) {
            for (size_t j = i + 2; j < route.size(); ++j) {
                if (!IsLineClear(route[i], route[j], false)) continue;
                route.erase(route.begin() + static_cast<std::ptrdiff_t>(i + 1),
                            route.begin() + static_cast<std::ptrdiff_t>(j));
                i = static_cast<size_t>(-1);
                break;
            }
        }
    }
    route.push_back(end);
    if (SqrDistance(route.front(), startPosition) < 1e-10f) route.erase(route.begin());
    if (route.size() == 1 && SqrDistance(route.front(), start) < 1e-10f) {
        route.front() = targetPosition;
    }
    return route;
}

Vector3 NavigationEngine_meshCollider::GetPointNear(const Vector3& point, float minDistance,
                                                    float maxDistance) {
    const engine::Vector2 circle = engine::Random::insideUnitCircle();
    const float length = glm::length(circle);
    const engine::Vector2 unit = length > 0.00001f ? circle / length : engine::Vector2(0.0f);
    const Vector3 direction = glm::cross(Vector3(unit.x, 0.0f, unit.y), upDirection);
    const Vector3 candidate = point + direction * engine::Random::Range(minDistance, maxDistance);
    if (IsLineClear(point, candidate, false)) return candidate;
    const Vector3 lineBreak = GetLineBreak(candidate, point);
    return lineBreak == Vector3(0.0f) ? point : lineBreak;
}

// ---- The mesh ----

void NavigationEngine_meshCollider::OnReset(NavigationMesh* navMesh) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!navMesh && settings && settings->movementMethod == MovementMethod::PointAndClick) {
        QVDebug::LogWarning(
            "Could not initialise NavMesh - was one set as the Default in the Settings Manager?");
    }
}

void NavigationEngine_meshCollider::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh || !KickStarter::settingsManager()) return;
    upDirection = navMesh->upDirection;
    const float length = glm::length(upDirection);
    down_ = length > 0.00001f ? -upDirection / length : Vector3(0.0f);
    NavMeshTools::PutObjectOnNavigationLayer(navMesh);
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (scene && scene->navigationMethod == QV_NavigationMethod::meshCollider &&
        !navMesh->GetComponent<engine::Collider>()) {
        QVDebug::LogWarning("A Collider component must be attached to " +
                                navMesh->gameObject()->name +
                                " for pathfinding to work - please attach one.",
                            navMesh->gameObject());
    }
}

void NavigationEngine_meshCollider::ResetHoles(NavigationMesh* navMesh) {
    auto* collider = navMesh ? navMesh->GetComponent<engine::MeshCollider>() : nullptr;
    if (!collider || collider->sharedMesh) return;
    const auto* filter = navMesh->GetComponent<engine::MeshFilter>();
    if (filter && filter->mesh()) {
        collider->sharedMesh = filter->mesh();
        QVDebug::LogWarning(navMesh->gameObject()->name +
                                " has no Mesh Collider mesh, so it uses its Mesh Filter's mesh "
                                "for now.",
                            navMesh->gameObject());
    } else {
        QVDebug::LogWarning(navMesh->gameObject()->name + " has no Mesh Collider mesh.",
                            navMesh->gameObject());
    }
}

}  // namespace QV

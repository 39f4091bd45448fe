/*
 * Supplies the defaults an engine falls back on, where a route is just its target and a nearby
 * point is the point itself, and creates engines by class name. The multi-target route is built on
 * the virtual single-target one, so an engine that overrides the latter gets its own search on
 * every leg.
 */
#include "qv/characters/navigation/NavigationEngine.h"

#include "engine/core/TypeRegistry.h"

namespace QV {

std::unique_ptr<NavigationEngine> NavigationEngine::Create(std::string_view className) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(className);
    // A registered class that isn't a navigation engine is turned down like an unknown name.
    if (!info || !engine::TypeRegistry::IsA<NavigationEngine>(*info)) return nullptr;
    return engine::TypeRegistry::CreateAs<NavigationEngine>(className);
}

void NavigationEngine::OnReset(NavigationMesh*) {}

std::vector<engine::Vector3> NavigationEngine::GetPointsArray(const engine::Vector3&,
                                                              const engine::Vector3& targetPosition,
                                                              Char*) {
    return {targetPosition};
}

engine::Vector3 NavigationEngine::GetPointNear(const engine::Vector3& point, float, float) {
    return point;
}

std::string NavigationEngine::GetPrefabName() const {
    return {};
}
void NavigationEngine::TurnOn(NavigationMesh*) {}
void NavigationEngine::ResetHoles(NavigationMesh*) {}
void NavigationEngine::SceneSettingsGUI() {}
bool NavigationEngine::RequiresNavMeshGameObject() const {
    return false;
}

std::vector<engine::Vector3> NavigationEngine::GetPointsArray(
    const engine::Vector3& startPosition, const std::vector<engine::Vector3>& targetPositions,
    Char* _char) {
    // Without targets the start doubles as the destination; the default engine then returns the
    // start alone.
    if (targetPositions.empty()) return GetPointsArray(startPosition, startPosition, _char);
    std::vector<engine::Vector3> route;
    engine::Vector3 from = startPosition;
    for (const engine::Vector3& target : targetPositions) {
        for (const engine::Vector3& p : GetPointsArray(from, target, _char)) {
            if (!route.empty()) {
                const engine::Vector3 d = p - route.back();
                // Squared length: points within about 0.00001 units of the last kept one are
                // dropped, such as a joint shared by two legs.
                if (glm::dot(d, d) < 1e-10f) continue;
            }
            route.push_back(p);
        }
        from = target;
    }
    return route;
}

}  // namespace QV

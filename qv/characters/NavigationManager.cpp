/*
 * Creates the navigation engine by class name and decides which mesh takes part in searches.
 * OnAwake builds the engine through ResetEngine before it touches the default mesh, because
 * NavigationMesh::TurnOn hands itself to the manager's current engine and does nothing when there
 * is none. Is2D also depends on that engine and answers false without one.
 */
#include "qv/characters/NavigationManager.h"

#include "engine/core/Find.h"
#include "qv/characters/Char.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

// Defined here, where NavigationEngine is a complete type, as the unique_ptr needs that to delete
// it.
NavigationManager::NavigationManager() = default;
NavigationManager::~NavigationManager() = default;

void NavigationManager::OnAwake(NavigationMesh* defaultNavMesh) {
    // ResetEngine leaves the old engine in place when the class name is empty, so it is dropped
    // first.
    navigationEngine.reset();
    ResetEngine();
    for (NavigationMesh* mesh : engine::FindAll<NavigationMesh>(false)) {
        if (mesh != defaultNavMesh) mesh->TurnOff();
    }
    if (navigationEngine && !navigationEngine->RequiresNavMeshGameObject()) return;
    if (defaultNavMesh) {
        defaultNavMesh->TurnOn();
    } else if (navigationEngine && engine::FindFirst<Char>(false)) {
        QVDebug::LogWarning(
            "No NavMesh set. Characters will not be able to PathFind until one is defined - please "
            "choose one using the Scene Manager.");
    }
}

void NavigationManager::ResetEngine() {
    const SceneSettings* scene = KickStarter::sceneSettings();
    const QV_NavigationMethod method =
        scene ? scene->navigationMethod : QV_NavigationMethod::AgentNavigation;
    std::string className;
    if (method == QV_NavigationMethod::Custom) {
        className = scene ? scene->customNavigationClass : std::string();
    } else {
        // The class is looked up by the method's enum name behind a fixed prefix, so the two names
        // must change together.
        className = "NavigationEngine_" + std::string(engine::EnumName(method));
    }
    if (className.empty()) {
        QVDebug::LogWarning(
            "Could not initialise navigation - a custom script must be assigned if the Pathfinding "
            "method is set to Custom.");
        return;
    }
    navigationEngine = NavigationEngine::Create(className);
    if (navigationEngine) navigationEngine->OnReset(scene ? scene->navMesh.get() : nullptr);
}

bool NavigationManager::Is2D() const {
    return navigationEngine && navigationEngine->is2D;
}

}  // namespace QV

/*
 * Keeps the list of holes and tells the navigation engine to apply them again after a change.
 * AddHole and RemoveHole edit the list and then call ResetHoles, while TurnOn hands over the mesh
 * and its holes in one go. The object's 2D colliders and their path counts are read once and then
 * kept, so the counts must be taken before holes add paths to the colliders.
 */
#include "qv/characters/NavigationMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void NavigationMesh::Awake() {
    BaseAwake();
}

void NavigationMesh::TurnOn() {
    NavigationManager* manager = KickStarter::navigationManager();
    if (!manager || !manager->navigationEngine) return;
    manager->navigationEngine->TurnOn(this);
    manager->navigationEngine->ResetHoles(this);
}

void NavigationMesh::TurnOff() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    // Turning off changes just the object's layer: the colliders and holes stay, and when the
    // layer is undefined the object remains on its present one.
    const int layer = engine::LayerMask::NameToLayer(settings->deactivatedLayer);
    if (layer >= 0) gameObject()->layer = layer;
}

void NavigationMesh::AddHole(engine::PolygonCollider2D* newHole) {
    if (!newHole) return;
    // A collider already in the list is refused, so adding it again neither repeats the hole nor
    // triggers a reset.
    for (const auto& hole : polygonColliderHoles) {
        if (hole.get() == newHole) return;
    }
    polygonColliderHoles.emplace_back(newHole);
    ResetHoles();
    // The save system's remember component for meshes is named here, as it lives elsewhere.
    bool remembered = false;
    for (const auto& c : gameObject()->components()) {
        if (engine::TypeRegistry::NameOf(typeid(*c)) == "RememberNavMesh2D") remembered = true;
    }
    if (!remembered) {
        QVDebug::LogWarning(
            "Changes to " + gameObject()->name +
                "'s holes will not be saved because it has no RememberNavMesh2D script",
            gameObject());
    }
}

void NavigationMesh::RemoveHole(engine::PolygonCollider2D* oldHole) {
    for (auto it = polygonColliderHoles.begin(); it != polygonColliderHoles.end(); ++it) {
        if (it->get() == oldHole) {
            // Erasing invalidates the iterator, so the loop is left at once, after the first
            // match.
            polygonColliderHoles.erase(it);
            ResetHoles();
            return;
        }
    }
}

void NavigationMesh::ResetHoles() {
    NavigationManager* manager = KickStarter::navigationManager();
    if (manager && manager->navigationEngine) manager->navigationEngine->ResetHoles(this);
}

const std::vector<engine::PolygonCollider2D*>& NavigationMesh::PolygonCollider2Ds() {
    // A flag, not an emptiness test, marks the fetch, so an object without colliders is not
    // searched again. Colliders added to the object after this do not appear in the lists.
    if (!fetched_) {
        fetched_ = true;
        GetComponents<engine::PolygonCollider2D>(polygonCollider2Ds);
        GetComponents<engine::Collider2D>(collider2Ds);
    }
    return polygonCollider2Ds;
}

const std::vector<engine::Collider2D*>& NavigationMesh::Collider2Ds() {
    PolygonCollider2Ds();
    return collider2Ds;
}

void NavigationMesh::RecordOriginalPathCounts() {
    // The -1 start value means not recorded yet. A collider with 1 path at the first call still
    // reports 1 after two holes have raised its pathCount to 3.
    if (originalPathCount >= 0) return;
    const auto& colliders = PolygonCollider2Ds();
    originalPathCounts.clear();
    for (const engine::PolygonCollider2D* c : colliders)
        originalPathCounts.push_back(c->pathCount());
    originalPathCount = originalPathCounts.empty() ? 1 : originalPathCounts.front();
}

int NavigationMesh::OriginalPathCount() {
    RecordOriginalPathCounts();
    return originalPathCount;
}

int NavigationMesh::OriginalPathCount(int colliderIndex) {
    RecordOriginalPathCounts();
    if (colliderIndex < 0 || colliderIndex >= static_cast<int>(originalPathCounts.size())) {
        // An index without a collider falls back to the first collider's count, or to 1 when there
        // are none.
        return OriginalPathCount();
    }
    return originalPathCounts[static_cast<size_t>(colliderIndex)];
}

engine::MessageTable NavigationMesh::GetMessageTable() const {
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(NavigationMesh, TurnOn),
                                                       QV_MESSAGE(NavigationMesh, TurnOff)};
    return kHandlers;
}

}  // namespace QV

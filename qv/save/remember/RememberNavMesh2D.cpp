/*
 * Saves the holes of a 2D navigation mesh as the Constant IDs of their colliders and cuts them
 * again on load. Loading first removes all present holes, then finds each collider by ID and adds
 * it.
 */
#include "qv/save/remember/RememberNavMesh2D.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/remember/NavMesh2DData.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

std::string RememberNavMesh2D::SaveData() {
    NavMesh2DData data;
    if (NavigationMesh* navMesh = GetComponent<NavigationMesh>()) {
        std::vector<int> ids;
        for (const auto& hole : navMesh->polygonColliderHoles) {
            if (!hole) continue;
            const ConstantID* id = hole->GetComponent<ConstantID>();
            // A hole without a usable ID is left out with a warning, since loading could not find
            // it; the others are still saved.
            if (id && id->constantID != 0) {
                ids.push_back(id->constantID);
            } else {
                QVDebug::LogWarning("Cannot save " + gameObject()->name + "'s holes because " +
                                        hole->gameObject()->name + " has no Constant ID!",
                                    this);
            }
        }
        data._linkedIDs = ArrayToString(ids);
    }
    return SaveRecord(data);
}

void RememberNavMesh2D::LoadData(const std::string& stringData) {
    NavigationMesh* navMesh = GetComponent<NavigationMesh>();
    if (!navMesh) return;
    auto data = LoadRecord<NavMesh2DData>(stringData);
    if (!data) return;
    // Cleared before adding, or holes cut since the save would stay and saved ones could be listed
    // twice.
    navMesh->polygonColliderHoles.clear();
    SceneSettings* sceneSettings = KickStarter::sceneSettings();
    NavigationManager* navigation = KickStarter::navigationManager();
    // The engine is reset only when this is the scene's current mesh, and before the saved holes
    // go in.
    if (sceneSettings && sceneSettings->navMesh.get() == navMesh && navigation &&
        navigation->navigationEngine)
        navigation->navigationEngine->ResetHoles(navMesh);
    for (int id : StringToIntArray(data->_linkedIDs).value_or(std::vector<int>{})) {
        // An ID whose collider can't be found is skipped.
        if (auto* hole = ConstantID::GetComponent<engine::PolygonCollider2D>(id))
            navMesh->AddHole(hole);
    }
}

}  // namespace QV

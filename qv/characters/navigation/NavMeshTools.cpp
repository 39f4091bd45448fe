/*
 * Puts a navigation mesh object on its configured layer and cuts holes into its polygon colliders
 * by adding paths. Hole points go from the hole's local space to world space, then into the target
 * collider's path space. Both steps change the scene objects themselves.
 */
#include "qv/characters/navigation/NavMeshTools.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

bool NavMeshTools::PutOnNavigationLayer(NavigationMesh* navMesh) {
    if (!PutObjectOnNavigationLayer(navMesh)) return false;
    // A mesh without colliders only draws a warning; the result stays true, so the caller must
    // cope with an empty list.
    if (navMesh->Collider2Ds().empty()) {
        QVDebug::LogWarning("A 2D Collider component must be attached to " +
                            navMesh->gameObject()->name +
                            " for pathfinding to work - please attach one.");
    }
    return true;
}

bool NavMeshTools::PutObjectOnNavigationLayer(NavigationMesh* navMesh) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // This null test also serves PutOnNavigationLayer, which reads the mesh only after this call
    // has succeeded.
    if (!navMesh || !settings) return false;
    const std::string& layerName = settings->navMeshLayer;
    if (!layerName.empty()) {
        const int layer = engine::LayerMask::NameToLayer(layerName);
        if (layer < 0) {
            QVDebug::LogError("Can't find layer " + layerName +
                              " - please define it in the layers of the game file.");
        } else {
            navMesh->gameObject()->layer = layer;
        }
    }
    return true;
}

engine::Vector2 NavMeshTools::ToPathSpace(const engine::PolygonCollider2D& collider,
                                          const engine::Vector3& world) {
    // The offset comes off after the transform is undone, the reverse of the order used for hole
    // points below: local (3, 2) with offset (1, 0) gives (2, 2).
    const engine::Vector3 local = collider.transform()->InverseTransformPoint(world);
    return engine::Vector2(local.x, local.y) - collider.offset;
}

void NavMeshTools::ApplyHoles(NavigationMesh& navMesh, engine::PolygonCollider2D& collider,
                              int colliderIndex, bool addHoles) {
    // Drops the paths an earlier call appended, so repeated calls don't pile up holes.
    collider.pathCount(navMesh.OriginalPathCount(colliderIndex));
    if (!addHoles) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    const int deactivated =
        settings ? engine::LayerMask::NameToLayer(settings->deactivatedLayer) : -1;
    std::vector<engine::Vector2> points;
    for (const auto& ref : navMesh.polygonColliderHoles) {
        engine::PolygonCollider2D* hole = ref.get();
        if (!hole) continue;
        points.clear();
        const engine::Transform* holeTransform = hole->transform();
        for (const engine::Vector2& p : hole->Path(0)) {
            const engine::Vector3 world = holeTransform->TransformPoint(
                engine::Vector3(p.x + hole->offset.x, p.y + hole->offset.y, 0.0f));
            points.push_back(ToPathSpace(collider, world));
        }
        // The current count is the index just past the last path: with one original path, two
        // holes land at 1 and 2.
        collider.SetPath(collider.pathCount(), points);
        if (deactivated >= 0) hole->gameObject()->layer = deactivated;
        hole->isTrigger = true;
    }
}

}  // namespace QV

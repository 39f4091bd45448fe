#pragma once
// Steps the 2D navigation engines share: putting a mesh on the navigation layer, and cutting
// the mesh's holes into a polygon collider's own paths (in that collider's space, so that the
// mesh may be moved, turned and scaled).

#include "engine/math/MathTypes.h"

namespace engine {
class PolygonCollider2D;
}

namespace QV {

class NavigationMesh;

class NavMeshTools {
public:
    NavMeshTools() = delete;

    // The mesh object onto the settings' navigation layer; the errors and warnings of a
    // missing layer or collider. False without a mesh or settings.
    static bool PutOnNavigationLayer(NavigationMesh* navMesh);
    // The layer step alone (3D meshes check their own collider).
    static bool PutObjectOnNavigationLayer(NavigationMesh* navMesh);
    // Back to the collider's own paths, then one more per hole (each hole's first path); the
    // hole objects move to the deactivated layer and become triggers.
    static void ApplyHoles(NavigationMesh& navMesh, engine::PolygonCollider2D& collider,
                           int colliderIndex, bool addHoles = true);
    // A world point in the collider's path space (its transform undone, then its offset).
    static engine::Vector2 ToPathSpace(const engine::PolygonCollider2D& collider,
                                       const engine::Vector3& world);
};

}  // namespace QV

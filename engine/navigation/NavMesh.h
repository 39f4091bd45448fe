#pragma once
// Searches over the scene's navigation meshes: routes, the nearest walkable point and casts
// along the surface. Area masks other than 0 see every area (the meshes have one).

#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData;

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // True when a route was found, complete or partial (then it ends where the start can get
    // nearest the target). The start and target must lie on a mesh.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                              int areaMask, NavMeshPath& path);
    // The nearest mesh point no farther than maxDistance from the source.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // True when the straight walk from source to target is blocked; the hit is where.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition,
                        NavMeshHit& hit, int areaMask);

    // How far off the mesh a point may lie and still count as on it.
    static Vector3 OnMeshExtents(const NavMeshData& data);
};

}  // namespace engine

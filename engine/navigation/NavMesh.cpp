/*
 * Answers path, nearest-point and ray queries by asking the mesh data of each registered surface
 * in turn. CalculatePath and Raycast stop at the first surface that can answer, so the order of
 * NavMeshSurface::All() matters to them; SamplePosition compares them all and keeps the nearest.
 * Surfaces that are null or have no data are skipped, and an area mask of 0 matches no surface.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

// How far a point may lie from the mesh and still count as on it: a voxel size of 0.2 and an agent
// height of 2 give (0.4, 2, 0.4).
Vector3 NavMesh::OnMeshExtents(const NavMeshData& data) {
    const NavMeshBuildSettings& s = data.settings();
    return Vector3(s.voxelSize * 2.0f, s.agentHeight, s.voxelSize * 2.0f);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                            int areaMask, NavMeshPath& path) {
    // Drops the corners of an earlier query, even when the call then fails.
    path.ClearCorners();
    if (areaMask == 0) return false;
    for (const auto& surface : NavMeshSurface::All()) {
        NavMeshData* data = surface ? surface->Data() : nullptr;
        if (!data) continue;
        path.status =
            data->FindPath(sourcePosition, targetPosition, OnMeshExtents(*data), path.corners);
        // Any status other than PathInvalid counts as success and ends the search. Each path comes
        // from a single surface; none is joined across two.
        if (path.status != NavMeshPathStatus::PathInvalid) return true;
    }
    path.ClearCorners();
    return false;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    // The negated test rejects a NaN distance as well as a negative one.
    if (areaMask == 0 || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    for (const auto& surface : NavMeshSurface::All()) {
        NavMeshData* data = surface ? surface->Data() : nullptr;
        Vector3 nearest(0.0f);
        if (!data || !data->FindNearest(sourcePosition, Vector3(maxDistance), nearest)) continue;
        // The search covers a box: a corner of it lies farther than the distance asked for.
        const float distance = glm::length(nearest - sourcePosition);
        // On equal distances the earlier surface stays.
        if (distance > maxDistance || (found && distance >= hit.distance)) continue;
        hit.position = nearest;
        hit.distance = distance;
        hit.hit = true;
        found = true;
    }
    return found;
}

bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    hit = NavMeshHit{};
    for (const auto& surface : NavMeshSurface::All()) {
        NavMeshData* data = surface ? surface->Data() : nullptr;
        Vector3 nearest(0.0f);
        // Only a surface with mesh near the source may answer; otherwise one far from the ray
        // could decide the result.
        if (!data || areaMask == 0 ||
            !data->FindNearest(sourcePosition, OnMeshExtents(*data), nearest)) {
            continue;
        }
        Vector3 at(0.0f);
        const bool blocked =
            data->Raycast(sourcePosition, targetPosition, OnMeshExtents(*data), at);
        hit.position = at;
        hit.distance = glm::length(at - sourcePosition);
        hit.hit = blocked;
        // The first surface under the source decides, blocked or not; later ones are not asked.
        return blocked;
    }
    // Off every mesh: blocked where it starts.
    hit.position = sourcePosition;
    hit.hit = true;
    return true;
}

}  // namespace engine

#pragma once
// A baked navigation mesh (Recast voxelises the triangles, Detour keeps the polygons) and the
// searches over it: nearest point, route corners, a walkability cast and sliding along the
// surface. Searches keep their working buffers, so they allocate nothing once the caller's
// corner list has room.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// A solid block (a box collider): its outline seen from above, convex, as (x, y, z) points at
// any height, and the heights it spans. Nothing inside it is walkable.
struct NavMeshSolid {
    std::vector<Vector3> outline;
    float minY = 0.0f;
    float maxY = 0.0f;
};

class NavMeshData {
public:
    // The most corners a route has.
    static constexpr int kMaxCorners = 256;

    ~NavMeshData();

    // None, with the reason in `error`, when nothing walkable comes out of the triangles.
    static std::unique_ptr<NavMeshData> Bake(const NavMeshBuildSettings& settings,
                                             const std::vector<Vector3>& vertices,
                                             const std::vector<int>& triangles,
                                             const std::vector<NavMeshSolid>& solids,
                                             std::string& error);

    int polygonCount() const;
    const NavMeshBuildSettings& settings() const { return settings_; }
    // The box the mesh was baked in: nothing of it lies outside.
    const Bounds& bounds() const { return bounds_; }

    // The nearest point of the mesh inside the box of the half extents around the point.
    bool FindNearest(const Vector3& point, const Vector3& halfExtents, Vector3& nearest) const;
    // Corners from the start to the end (or the point nearest it that the start reaches);
    // invalid when either end is farther from the mesh than the half extents.
    NavMeshPathStatus FindPath(const Vector3& start, const Vector3& end, const Vector3& halfExtents,
                               std::vector<Vector3>& corners) const;
    // True when the straight walk from start to end leaves the mesh; `hitPosition` is where.
    bool Raycast(const Vector3& start, const Vector3& end, const Vector3& halfExtents,
                 Vector3& hitPosition) const;
    // Where a walk from start toward end ends when it slides along the mesh's edges.
    bool MoveAlongSurface(const Vector3& start, const Vector3& end, const Vector3& halfExtents,
                          Vector3& result) const;

private:
    struct Impl;
    explicit NavMeshData(std::unique_ptr<Impl> impl, const NavMeshBuildSettings& settings);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    Bounds bounds_;
};

}  // namespace engine

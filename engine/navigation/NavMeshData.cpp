/*
 * Turns triangles into a walkable polygon mesh with Recast and answers position queries on it with
 * Detour. Bake runs the whole chain, from voxel grid through regions, contours and polygons to a
 * Detour mesh and its query object, and gives back null and an error text if a step fails. Each
 * search first snaps its start to a polygon through Impl::Nearest, since Detour works from polygon
 * references. The route, cast and slide searches write to buffers held in Impl, though they are
 * const, so two of them must not run at once on the same mesh.
 */
#include "engine/navigation/NavMeshData.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace engine {

namespace {

// Caps both the polygons a search may cross and the corners it returns, so one number sizes both
// buffers.
constexpr int kMaxPolys = NavMeshData::kMaxCorners;
// The query's node pool; a route search that uses it up ends with the best partial route so far.
constexpr int kMaxNodes = 2048;
// Detour refuses polygons of more than six vertices.
constexpr int kVertsPerPoly = 6;
// Grids beyond this many cells are refused rather than voxelised.
constexpr long long kMaxCells = 16LL * 1024 * 1024;
// Bake sets this bit on walkable polygons and the filter asks for it; a polygon without it is
// passed over by the searches.
constexpr unsigned short kWalkFlag = 1;

// Owns Recast's intermediate results, so that each early return of Bake frees what was made up to
// then.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast and Detour read plain floats, so x, y and z must lie side by side, and in a vertex array
// with no padding between elements.
const float* Raw(const Vector3& v) {
    return &v.x;
}

}  // namespace

struct NavMeshData::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Working buffers of the searches.
    mutable std::array<dtPolyRef, kMaxPolys> polys{};
    mutable std::array<float, kMaxPolys * 3> straight{};

    // The query refers to the mesh, so it goes first.
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    // Gives 0 and leaves `nearest` unchanged when no polygon is in reach. With half extents (0.5,
    // 2, 0.5), a point found 0.6 away along x is refused.
    dtPolyRef Nearest(const Vector3& point, const Vector3& halfExtents, Vector3& nearest) const {
        dtPolyRef ref = 0;
        Vector3 found = point;
        if (dtStatusFailed(
                query->findNearestPoly(Raw(point), Raw(halfExtents), &filter, &ref, &found.x))) {
            return 0;
        }
        // The search gathers polygons whose bounds meet the box, so the point found may lie
        // outside it.
        const Vector3 d = glm::abs(found - point);
        if (!ref || d.x > halfExtents.x || d.y > halfExtents.y || d.z > halfExtents.z) return 0;
        nearest = found;
        return ref;
    }
};

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl, const NavMeshBuildSettings& settings)
    : impl_(std::move(impl)), settings_(settings) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::Bake(const NavMeshBuildSettings& s,
                                               const std::vector<Vector3>& vertices,
                                               const std::vector<int>& triangles,
                                               const std::vector<NavMeshSolid>& solids,
                                               std::string& error) {
    const int nv = static_cast<int>(vertices.size());
    const int nt = static_cast<int>(triangles.size() / 3);
    if (nv < 3 || nt < 1) {
        error = "no triangles to bake";
        return nullptr;
    }
    // Recast uses the indices unchecked, so a bad one would read outside the vertex array.
    for (int i : triangles) {
        if (i < 0 || i >= nv) {
            error = "a triangle names a missing vertex";
            return nullptr;
        }
    }
    // Written as negated comparisons so that NaN fails too.
    if (!(s.voxelSize > 0.0f) || !(s.voxelHeight > 0.0f) || !(s.agentHeight > 0.0f) ||
        !(s.agentRadius >= 0.0f) || !(s.agentClimb >= 0.0f)) {
        error = "the voxel and agent sizes must be positive";
        return nullptr;
    }
    const float* verts = Raw(vertices.front());
    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // World sizes become whole cells. Height and radius round up and the climb down, which errs on
    // the side of the agent not fitting: the default 2.0 height over 0.05 voxels is 40 cells, the
    // 0.4 climb 8, and the 0.5 radius over 0.1 voxels 5.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // A side length squared into a cell count: 8 gives 64.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea * s.minRegionArea);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = kVertsPerPoly;
    // Surface heights are sampled every six cells, 0.6 units at the default voxel size, with one
    // voxel height as the error aimed for.
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // Room above the highest floor for an agent to stand.
    cfg.bmax[1] += s.agentHeight;
    // Must come before the grid size, as turning an infinite or NaN float into an int is
    // undefined.
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(cfg.bmin[axis]) || !std::isfinite(cfg.bmax[axis])) {
            error = "a vertex is not a number";
            return nullptr;
        }
    }
    const float spanX = (cfg.bmax[0] - cfg.bmin[0]) / cfg.cs;
    const float spanZ = (cfg.bmax[2] - cfg.bmin[2]) / cfg.cs;
    // Refused before any grid is allocated. At 0.1 voxels the limit of 16777216 cells is a square
    // about 410 units a side.
    if (static_cast<double>(spanX) * spanZ > static_cast<double>(kMaxCells)) {
        error = "the area is too large for the voxel size";
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext context(false);
    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid || !rcCreateHeightfield(&context, *parts.solid, cfg.width, cfg.height,
                                             cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not make the height field";
        return nullptr;
    }
    // Starts at 0, Recast's unwalkable area; the next call raises only triangles that face up
    // within the slope limit, so winding matters.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts, nv, triangles.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&context, verts, nv, triangles.data(), areas.data(), nt, *parts.solid,
                              cfg.walkableClimb)) {
        error = "could not rasterise the triangles";
        return nullptr;
    }
    // The order matters: the first filter makes low obstacles such as kerbs walkable, and the next
    // two then take away ledges and places with too little headroom. Run last, it could bring back
    // spans they had removed.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *parts.solid);
    parts.compact = rcAllocCompactHeightfield();
    parts.contours = rcAllocContourSet();
    parts.polys = rcAllocPolyMesh();
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.compact || !parts.contours || !parts.polys || !parts.detail ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *parts.solid,
                                   *parts.compact)) {
        error = "could not build the walkable polygons";
        return nullptr;
    }
    // Faces alone leave a box hollow: the floor inside it would be walkable. Its top (at the
    // very top) stays as it is.
    for (const NavMeshSolid& solid : solids) {
        if (solid.outline.size() < 3) continue;
        // Marked before the erosion below, so that the agent's radius is kept clear around the
        // block too. With a top at 1 and voxels 0.05 high, the mark ends at 0.95.
        rcMarkConvexPolyArea(&context, Raw(solid.outline.front()),
                             static_cast<int>(solid.outline.size()), solid.minY,
                             solid.maxY - cfg.ch, RC_NULL_AREA, *parts.compact);
    }
    // Each step reads what earlier ones made, and || stops at the first failure. Erosion takes the
    // agent's radius off the edges, so that its centre can follow them; the distance field is
    // needed by the regions.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *parts.compact) ||
        !rcBuildDistanceField(&context, *parts.compact) ||
        !rcBuildRegions(&context, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&context, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                         *parts.contours) ||
        !rcBuildPolyMesh(&context, *parts.contours, cfg.maxVertsPerPoly, *parts.polys) ||
        !rcBuildPolyMeshDetail(&context, *parts.polys, *parts.compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *parts.detail)) {
        error = "could not build the walkable polygons";
        return nullptr;
    }
    rcPolyMesh& pm = *parts.polys;
    if (pm.npolys < 1) {
        error = "nothing is walkable";
        return nullptr;
    }
    // Recast leaves the flags at 0, which the search filter would reject.
    for (int i = 0; i < pm.npolys; ++i) {
        pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // World units here, not the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::copy(pm.bmin, pm.bmin + 3, params.bmin);
    std::copy(pm.bmax, pm.bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "could not make the navigation data";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; until then it has to be
    // freed here.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "could not load the navigation data";
        return nullptr;
    }
    impl->query = dtAllocNavMeshQuery();
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh, kMaxNodes))) {
        error = "could not prepare the navigation searches";
        return nullptr;
    }
    impl->filter.setIncludeFlags(kWalkFlag);
    // make_unique cannot reach the private constructor.
    std::unique_ptr<NavMeshData> baked(new NavMeshData(std::move(impl), s));
    baked->bounds_.SetMinMax(Vector3(pm.bmin[0], pm.bmin[1], pm.bmin[2]),
                             Vector3(pm.bmax[0], pm.bmax[1], pm.bmax[2]));
    return baked;
}

int NavMeshData::polygonCount() const {
    const dtNavMesh* mesh = impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMeshData::FindNearest(const Vector3& point, const Vector3& halfExtents,
                              Vector3& nearest) const {
    return impl_->Nearest(point, halfExtents, nearest) != 0;
}

NavMeshPathStatus NavMeshData::FindPath(const Vector3& start, const Vector3& end,
                                        const Vector3& halfExtents,
                                        std::vector<Vector3>& corners) const {
    corners.clear();
    Impl& m = *impl_;
    Vector3 from = start;
    Vector3 to = end;
    const dtPolyRef startRef = m.Nearest(start, halfExtents, from);
    const dtPolyRef endRef = m.Nearest(end, halfExtents, to);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    int count = 0;
    const dtStatus status = m.query->findPath(startRef, endRef, Raw(from), Raw(to), &m.filter,
                                              m.polys.data(), &count, kMaxPolys);
    if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::PathInvalid;
    // A last polygon other than the end's means the target was not reached, or the polygon buffer
    // filled up first.
    bool partial = m.polys[static_cast<size_t>(count - 1)] != endRef ||
                   dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (m.polys[static_cast<size_t>(count - 1)] != endRef) {
        // The end the start reaches: the point of the last polygon nearest the target.
        m.query->closestPointOnPoly(m.polys[static_cast<size_t>(count - 1)], Raw(end), &to.x,
                                    nullptr);
    }
    int straightCount = 0;
    // Pulls the chain of polygons tight into corners, from the snapped start to the end point
    // settled above.
    if (dtStatusFailed(m.query->findStraightPath(Raw(from), Raw(to), m.polys.data(), count,
                                                 m.straight.data(), nullptr, nullptr,
                                                 &straightCount, kMaxPolys))) {
        return NavMeshPathStatus::PathInvalid;
    }
    for (int i = 0; i < straightCount; ++i) {
        const float* p = &m.straight[static_cast<size_t>(i) * 3];
        corners.emplace_back(p[0], p[1], p[2]);
    }
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

bool NavMeshData::Raycast(const Vector3& start, const Vector3& end, const Vector3& halfExtents,
                          Vector3& hitPosition) const {
    Impl& m = *impl_;
    Vector3 from = start;
    const dtPolyRef startRef = m.Nearest(start, halfExtents, from);
    // A start off the mesh counts as blocked at once.
    if (!startRef) {
        hitPosition = start;
        return true;
    }
    float t = 0.0f;
    Vector3 normal(0.0f);
    int count = 0;
    if (dtStatusFailed(m.query->raycast(startRef, Raw(from), Raw(end), &m.filter, &t, &normal.x,
                                        m.polys.data(), &count, kMaxPolys))) {
        hitPosition = from;
        return true;
    }
    // Detour gives FLT_MAX when the end is reached, else the fraction walked: from x 0 to 10 with
    // t 0.4, the hit is at 4.
    if (t == FLT_MAX || t >= 1.0f) {
        hitPosition = end;
        return false;
    }
    hitPosition = from + (end - from) * t;
    return true;
}

bool NavMeshData::MoveAlongSurface(const Vector3& start, const Vector3& end,
                                   const Vector3& halfExtents, Vector3& result) const {
    Impl& m = *impl_;
    Vector3 from = start;
    const dtPolyRef startRef = m.Nearest(start, halfExtents, from);
    if (!startRef) return false;
    int visited = 0;
    Vector3 moved = from;
    if (dtStatusFailed(m.query->moveAlongSurface(startRef, Raw(from), Raw(end), &m.filter, &moved.x,
                                                 m.polys.data(), &visited, kMaxPolys))) {
        return false;
    }
    // The slide keeps the start's height; the polygon it ends on gives the floor's.
    if (visited > 0) {
        // If the height query fails, the height from the slide stays.
        float height = moved.y;
        if (dtStatusSucceed(m.query->getPolyHeight(m.polys[static_cast<size_t>(visited - 1)],
                                                   Raw(moved), &height))) {
            moved.y = height;
        }
    }
    result = moved;
    return true;
}

}  // namespace engine

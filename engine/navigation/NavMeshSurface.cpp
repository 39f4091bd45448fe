/*
 * Turns scene geometry into a navigation mesh and keeps the list of enabled surfaces. Start and
 * Data both lead to BuildNavMesh, and whichever comes first does the bake. CollectGeometry then
 * fills one shared vertex and index list in world space, plus a solid for each box, and
 * NavMeshData::Bake turns these into the mesh held in data_. The flag baked_ records that a bake
 * was tried, not that it worked, so a null data_ with baked_ set means failure.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <array>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

std::vector<Ref<NavMeshSurface>>& List() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* surfaces = new std::vector<Ref<NavMeshSurface>>();
    return *surfaces;
}

// Mesh indices count from the mesh's own first vertex, so each is shifted by the vertices already
// gathered: with 8 present, triangle 0, 1, 2 becomes 8, 9, 10.
void AddMesh(const Mesh& mesh, const Transform& at, std::vector<Vector3>& vertices,
             std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    const int n = static_cast<int>(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices) vertices.push_back(at.TransformPoint(v));
    // Testing i + 2 leaves out an incomplete last triple and copes with an empty list: 7 indices
    // give two triangles.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i];
        const int b = mesh.triangles[i + 1];
        const int c = mesh.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
    }
}

// The convex outline of points seen from above (monotone chain, counter-clockwise).
std::vector<Vector3> OutlineFromAbove(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) {
        return a.x < b.x || (a.x == b.x && a.z < b.z);
    });
    // Positive when o, a, b turn counter-clockwise with x to the right and z up. Popping on zero
    // as well removes duplicates and points along an edge, so the eight corners of an upright box
    // come out as four.
    const auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The second pass walks back from the last point but one. The bound k + 1 keeps it from
    // popping the finished lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the starting point, so the repeated last entry is cut.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// A box's eight corners and twelve triangles (wound outward), and the solid it fills.
void AddBox(const BoxCollider& box, std::vector<Vector3>& vertices, std::vector<int>& triangles,
            std::vector<NavMeshSolid>& solids) {
    const Transform& at = *box.transform();
    const int base = static_cast<int>(vertices.size());
    // A negative size would swap the corners and turn the faces inside out, hence the absolute
    // value.
    const Vector3 half = glm::abs(box.size) * 0.5f;
    // Bits 0, 1 and 2 of i choose +x, +y and +z, so corner 5 is (+x, -y, +z). The face table below
    // relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                             i & 4 ? half.z : -half.z);
        vertices.push_back(at.TransformPoint(box.center + corner));
    }
    NavMeshSolid solid;
    const std::vector<Vector3> corners(vertices.begin() + base, vertices.end());
    // Heights are taken after the transform, so a tilted box spans from its lowest to its highest
    // world corner.
    solid.minY = solid.maxY = corners.front().y;
    for (const Vector3& c : corners) {
        solid.minY = std::min(solid.minY, c.y);
        solid.maxY = std::max(solid.maxY, c.y);
    }
    solid.outline = OutlineFromAbove(corners);
    solids.push_back(std::move(solid));
    static constexpr std::array<int, 36> kFaces = {
        2, 6, 7, 2, 7, 3,  // top
        0, 1, 5, 0, 5, 4,  // bottom
        0, 2, 3, 0, 3, 1,  // front (-z)
        4, 5, 7, 4, 7, 6,  // back (+z)
        0, 4, 6, 0, 6, 2,  // left (-x)
        1, 3, 7, 1, 7, 5,  // right (+x)
    };
    for (int i : kFaces) triangles.push_back(base + i);
}

}  // namespace

// Defined here, where NavMeshData is a complete type, because the unique_ptr needs that to delete
// it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

const std::vector<Ref<NavMeshSurface>>& NavMeshSurface::All() {
    return List();
}

void NavMeshSurface::OnEnable() {
    auto& list = List();
    std::erase_if(list, [](const Ref<NavMeshSurface>& s) { return !s; });
    list.emplace_back(this);
}

// The baked mesh stays, so enabling the surface again does not bake anew.
void NavMeshSurface::OnDisable() {
    std::erase_if(List(), [this](const Ref<NavMeshSurface>& s) { return !s || s.get() == this; });
}

// Every object of the scene has woken by now, so all of its geometry is there.
void NavMeshSurface::Start() {
    if (!baked_) BuildNavMesh();
}

// The pointer belongs to the surface and dangles after the next BuildNavMesh, so ask again rather
// than keep it.
NavMeshData* NavMeshSurface::Data() {
    if (!baked_) BuildNavMesh();
    return data_.get();
}

void NavMeshSurface::CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles,
                                     std::vector<NavMeshSolid>& solids) const {
    for (MeshFilter* filter : FindAll<MeshFilter>(true)) {
        // Layer 3 tests bit 8 of the mask; the default -1 has every bit set.
        if (!(layerMask & (1 << filter->gameObject()->layer)) || !filter->mesh()) continue;
        AddMesh(*filter->mesh(), *filter->transform(), vertices, triangles);
    }
    for (MeshCollider* collider : FindAll<MeshCollider>(true)) {
        if (!collider->enabled() || collider->isTrigger || !collider->sharedMesh) continue;
        if (!(layerMask & (1 << collider->gameObject()->layer))) continue;
        // A collider shaped by the object's own drawn mesh is in already.
        const MeshFilter* filter = collider->GetComponent<MeshFilter>();
        if (filter && filter->mesh() == collider->sharedMesh.get()) continue;
        AddMesh(*collider->sharedMesh, *collider->transform(), vertices, triangles);
    }
    for (BoxCollider* box : FindAll<BoxCollider>(true)) {
        if (!box->enabled() || box->isTrigger) continue;
        if (!(layerMask & (1 << box->gameObject()->layer))) continue;
        AddBox(*box, vertices, triangles, solids);
    }
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before the outcome is known, so a failed bake is not repeated, with its warning, on each
    // call to Data. Only a direct call tries again.
    baked_ = true;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<NavMeshSolid> solids;
    CollectGeometry(vertices, triangles, solids);
    std::string error;
    // The previous mesh is dropped even when the new bake fails.
    data_ = NavMeshData::Bake(buildSettings, vertices, triangles, solids, error);
    if (!data_) {
        Log::Warning("NavMeshSurface " + gameObject()->name + " has no navigation mesh: " + error,
                     this);
        return false;
    }
    return true;
}

}  // namespace engine

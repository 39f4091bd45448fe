/*
 * Answers ray queries by moving the ray into the mesh's space and asking a triangle tree there.
 * The tree is a cache: each ray query goes through Tree(), which compares the mesh and its counts
 * with those of the last build and rebuilds on a difference. The cache changes inside const
 * methods, so two threads must not query one collider at once. The world box is worked out from
 * the vertices and does not touch the tree.
 */
#include "engine/physics3d/MeshCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::RebuildTree() const {
    const Mesh* mesh = sharedMesh.get();
    treeMesh_ = mesh;
    if (!mesh) {
        tree_.Clear();
        return;
    }
    treeVertices_ = mesh->vertices.size();
    treeTriangles_ = mesh->triangles.size();
    tree_.Build(mesh->vertices, mesh->triangles);
}

// Null means there is nothing to hit: no mesh, no transform, or a tree without triangles.
const TriangleTree* MeshCollider::Tree() const {
    const Mesh* mesh = sharedMesh.get();
    if (!mesh || !transform()) return nullptr;
    if (mesh != treeMesh_ || mesh->vertices.size() != treeVertices_ ||
        mesh->triangles.size() != treeTriangles_) {
        RebuildTree();
    }
    return tree_.empty() ? nullptr : &tree_;
}

std::optional<TriangleTree::Hit> MeshCollider::RaycastLocal(const Vector3& origin,
                                                            const Vector3& direction,
                                                            float maxDistance) const {
    const TriangleTree* tree = Tree();
    return tree ? tree->Raycast(origin, direction, maxDistance) : std::nullopt;
}

bool MeshCollider::AnyHitLocal(const Vector3& origin, const Vector3& direction,
                               float maxDistance) const {
    const TriangleTree* tree = Tree();
    return tree && tree->Intersects(origin, direction, maxDistance);
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& worldRay, float maxDistance) const {
    const TriangleTree* tree = Tree();
    if (!tree) return std::nullopt;
    // The ray in the mesh's space keeps its parameter: the map is affine.
    const glm::mat4 toLocal = transform()->worldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * glm::vec4(worldRay.origin, 1.0f));
    // With w = 0 the translation leaves the direction alone. It is not normalised again: at scale
    // 2 a unit direction becomes 0.5 long, so distance 10 covers 5 local units, which is 10 in the
    // world.
    const Vector3 direction = Vector3(toLocal * glm::vec4(worldRay.direction, 0.0f));
    const std::optional<TriangleTree::Hit> found = tree->Raycast(origin, direction, maxDistance);
    if (!found) return std::nullopt;
    RaycastHit hit;
    hit.distance = found->distance;
    hit.point = worldRay.GetPoint(found->distance);
    hit.collider = const_cast<MeshCollider*>(this);
    hit.triangleIndex = found->triangleIndex;
    const Mesh& mesh = *sharedMesh;
    // Texture coordinates need one uv per vertex; otherwise the hit keeps its default.
    if (mesh.uv.size() == mesh.vertices.size()) {
        const size_t t = static_cast<size_t>(found->triangleIndex) * 3;
        const Vector2 a = mesh.uv[static_cast<size_t>(mesh.triangles[t])];
        const Vector2 b = mesh.uv[static_cast<size_t>(mesh.triangles[t + 1])];
        const Vector2 c = mesh.uv[static_cast<size_t>(mesh.triangles[t + 2])];
        // The corner weights sum to 1: u = 0.25 and v = 0.25 leave 0.5 for the first corner.
        hit.textureCoord = a * (1.0f - found->u - found->v) + b * found->u + c * found->v;
    }
    return hit;
}

std::optional<float> MeshCollider::Intersect(const Ray& worldRay) const {
    const std::optional<RaycastHit> hit = Raycast(worldRay, 1e30f);
    if (!hit) return std::nullopt;
    return hit->distance;
}

Bounds MeshCollider::bounds() const {
    const Mesh* mesh = sharedMesh.get();
    if (!mesh || mesh->vertices.empty() || !transform()) {
        return Bounds(transform() ? transform()->position() : Vector3(0.0f), Vector3(0.0f));
    }
    // Starting at a real vertex keeps the world origin out of the box.
    Bounds b(transform()->TransformPoint(mesh->vertices.front()), Vector3(0.0f));
    for (const Vector3& p : mesh->vertices) b.Encapsulate(transform()->TransformPoint(p));
    return b;
}

}  // namespace engine

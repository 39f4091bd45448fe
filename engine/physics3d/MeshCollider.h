#pragma once
// A collider made of a mesh's triangles, in its object's space. Rays hit the triangles from
// either side, through a bounding-volume tree built when the collider first meets its mesh;
// in the physics world the mesh is a static obstacle for bodies and controllers.

#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/TriangleTree.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;

    std::optional<float> Intersect(const Ray& worldRay) const override;
    std::optional<RaycastHit> Raycast(const Ray& worldRay, float maxDistance) const override;
    // A ray already in the mesh's own space (for callers that cast many with one transform);
    // the distance is in units of the direction given.
    std::optional<TriangleTree::Hit> RaycastLocal(const Vector3& origin, const Vector3& direction,
                                                  float maxDistance) const;
    bool AnyHitLocal(const Vector3& origin, const Vector3& direction, float maxDistance) const;
    Bounds bounds() const override;

    // The tree follows a new mesh, or a change in its vertex or triangle count; a mesh edited
    // in place with the same counts needs this.
    void RebuildTree() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(sharedMesh);
    }

private:
    const TriangleTree* Tree() const;

    mutable TriangleTree tree_;
    mutable const Mesh* treeMesh_ = nullptr;
    mutable size_t treeVertices_ = 0;
    mutable size_t treeTriangles_ = 0;
};

}  // namespace engine

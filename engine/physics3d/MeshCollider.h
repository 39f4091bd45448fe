#pragma once
// A collider made of a mesh's triangles, in its object's space. Rays hit the triangles from
// either side; the mesh is not part of the simulated world.

#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    Ref<Mesh> sharedMesh;

    std::optional<float> Intersect(const Ray& worldRay) const override;
    // Also gives the texture coordinate at the hit from the mesh's uvs.
    std::optional<RaycastHit> Raycast(const Ray& worldRay, float maxDistance) const override;
    Bounds bounds() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(sharedMesh);
    }

private:
    struct TriangleHit {
        float distance = 0.0f;
        size_t triangle = 0;  // index of its first corner in the mesh's triangles
        float u = 0.0f;       // barycentric weights of the second and third corners
        float w = 0.0f;
    };
    std::optional<TriangleHit> Nearest(const Ray& worldRay) const;
};

}  // namespace engine

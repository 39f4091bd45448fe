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
    Bounds bounds() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider);
        QV_FIELD(sharedMesh);
    }
};

}  // namespace engine

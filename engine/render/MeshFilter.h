#pragma once
// Holds the mesh that the MeshRenderer beside it draws.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh;

    Mesh* mesh() const { return sharedMesh.get(); }
    void mesh(Mesh* value) { sharedMesh = value; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
        QV_FIELD(sharedMesh);
    }
};

}  // namespace engine

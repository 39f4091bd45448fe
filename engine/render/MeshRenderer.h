#pragma once
// Draws the mesh of the MeshFilter beside it, filled with one colour (the material's).

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
public:
    Color color = Color::white();

    // The mesh's vertices in the world, boxed; the object's position without a mesh.
    Bounds bounds() const override;
    const MeshFilter* filter() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Renderer);
        QV_FIELD(color);
    }
};

}  // namespace engine

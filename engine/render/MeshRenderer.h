#pragma once
// Draws the mesh of the MeshFilter beside it.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Renderer);
    }
};

}  // namespace engine

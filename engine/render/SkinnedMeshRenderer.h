#pragma once
// A renderer of a skinned model, with one material per sub-mesh. Drawing it is not modelled:
// scripts change its materials' textures.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<Ref<Material>> materials;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Renderer);
        QV_FIELD(materials);
    }
};

}  // namespace engine

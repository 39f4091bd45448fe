#pragma once
// A renderer of a skinned model, with one material per sub-mesh. Drawing is not modelled:
// scripts change its materials' textures.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {

class SkinnedMeshRenderer : public Behaviour {
public:
    std::vector<Ref<Material>> materials;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(materials);
    }
};

}  // namespace engine

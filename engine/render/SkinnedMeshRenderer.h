#pragma once
// A renderer of a skinned model, with one material per sub-mesh and the weights of its blend
// shapes. Drawing it is not modelled: scripts change its materials and weights.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    // By blend-shape index; an index past the end reads 0 and grows the list on a write.
    std::vector<float> blendShapeWeights;

    float GetBlendShapeWeight(int index) const {
        return index >= 0 && index < static_cast<int>(blendShapeWeights.size())
                   ? blendShapeWeights[static_cast<size_t>(index)]
                   : 0.0f;
    }
    void SetBlendShapeWeight(int index, float value) {
        if (index < 0) return;
        if (index >= static_cast<int>(blendShapeWeights.size()))
            blendShapeWeights.resize(static_cast<size_t>(index) + 1, 0.0f);
        blendShapeWeights[static_cast<size_t>(index)] = value;
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Renderer);
        QV_FIELD(blendShapeWeights);
    }
};

}  // namespace engine

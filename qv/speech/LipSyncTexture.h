#pragma once
// Shows the mouth shape a character is on as a texture of one material of a skinned model:
// one texture per phoneme group of the speech settings. The character sets the frame as it
// speaks; set to work late in the frame, the component applies the last frame after the
// animation pass instead, so that the animation does not undo it.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace QV {

class LipSyncTexture : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    int materialIndex = 0;
    std::string propertyName = "_MainTex";
    // One per phoneme group (an empty entry clears the slot).
    std::vector<engine::Ref<engine::Texture>> textures;
    bool affectInLateUpdate = false;
    int thisFrameIndex = -1;

    // As long as the phoneme groups of the speech settings.
    void Awake() override;
    void LateUpdate() override;
    void SetFrame(int textureIndex, bool fromLateUpdate);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(skinnedMeshRenderer);
        QV_FIELD(materialIndex);
        QV_FIELD(propertyName);
        QV_FIELD(textures);
        QV_FIELD(affectInLateUpdate);
    }
};

}  // namespace QV

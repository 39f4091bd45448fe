#pragma once
// Shows a line's lip-sync frames as textures on its renderer's material, one texture per frame
// of the speech settings' phonemes. Only what characters call is here so far.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace QV {

class LipSyncTexture : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Texture>> textures;

    // Out-of-range frames are ignored.
    void SetFrame(int frame);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(textures);
    }
};

}  // namespace QV

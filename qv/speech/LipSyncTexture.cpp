#include "qv/speech/LipSyncTexture.h"

#include "engine/render/Renderer.h"

namespace QV {

void LipSyncTexture::SetFrame(int frame) {
    if (frame < 0 || frame >= static_cast<int>(textures.size())) return;
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (material) material->mainTexture = textures[static_cast<size_t>(frame)].get();
}

}  // namespace QV

/*
 * Keeps the current mouth frame and writes its texture into one material slot of a skinned model.
 * SetFrame takes calls from outside and from LateUpdate, and affectInLateUpdate decides which of
 * the two may touch the material.
 */
#include "qv/speech/LipSyncTexture.h"

#include "engine/core/GameObject.h"
#include "qv/core/QVDebug.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

void LipSyncTexture::Awake() {
    // Cuts surplus textures and fills missing ones with empty references, so that a phoneme
    // group's index is also a texture index.
    textures.resize(SpeechManager::Current().phonemes.size());
}

void LipSyncTexture::LateUpdate() {
    if (affectInLateUpdate) SetFrame(thisFrameIndex, true);
}

void LipSyncTexture::SetFrame(int textureIndex, bool fromLateUpdate) {
    // The frame is stored before the checks, so a call that may not draw yet still leaves it for
    // LateUpdate to apply. The starting value of -1 fails the range test and draws nothing.
    thisFrameIndex = textureIndex;
    engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.get();
    if (textureIndex < 0 || textureIndex >= static_cast<int>(textures.size()) ||
        affectInLateUpdate != fromLateUpdate || !renderer)
        return;
    if (materialIndex < 0 || materialIndex >= static_cast<int>(renderer->sharedMaterials.size()) ||
        !renderer->sharedMaterials[static_cast<size_t>(materialIndex)]) {
        QVDebug::LogWarning("Cannot find material index " + std::to_string(materialIndex) +
                                " on skinned mesh renderer " + renderer->gameObject()->name,
                            this);
        return;
    }
    renderer->sharedMaterials[static_cast<size_t>(materialIndex)]->SetTexture(
        propertyName, textures[static_cast<size_t>(textureIndex)].get());
}

}  // namespace QV

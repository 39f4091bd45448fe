/*
 * Each frame picks one texture and weight from the fade clips and sends them to the main camera;
 * the stop lifts that override from the camera the last frame stored.
 */
#include "qv/timeline/CameraFadeMixer.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/timeline/CameraFadePlayableBehaviour.h"

namespace QV {

void CameraFadeMixer::ProcessFrame(std::span<const engine::PlayableInput> inputs) {
    MainCamera* mainCamera = KickStarter::mainCamera();
    mainCamera_ = mainCamera;
    if (!mainCamera) return;
    engine::Texture2D* texture = nullptr;
    float weight = 0.0f;
    int count = 0;
    for (const engine::PlayableInput& input : inputs) {
        auto* behaviour = dynamic_cast<CameraFadePlayableBehaviour*>(input.behaviour);
        // The negated comparison also skips a NaN weight. With two clips at 0.3 and 0.7, the
        // second one's texture shows at 0.7; the two are not mixed.
        if (count >= 2 || !behaviour || !behaviour->IsValid() || !(input.weight > 0.0001f) ||
            !graphPlaying)
            continue;
        ++count;
        texture = behaviour->overlayTexture.get();
        weight = input.weight;
    }
    mainCamera->SetTimelineFadeOverride(texture, weight);
}

void CameraFadeMixer::OnGraphStop(std::span<const engine::PlayableInput>) {
    if (MainCamera* mainCamera = mainCamera_.get())
        mainCamera->ReleaseTimelineFadeOverride();
}

}  // namespace QV

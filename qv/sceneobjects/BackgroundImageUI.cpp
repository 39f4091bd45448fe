/*
 * Finds or builds the one background surface and applies texture, layer, camera and shake to it.
 * Callers go through Instance, which caches the pointer and refreshes layer and camera before
 * returning it; it gives null when there is neither a surface nor a host to build one, so callers
 * must check. Texture changes and shaking both act on the same raw image, and do nothing while it
 * is unset.
 */
#include "qv/sceneobjects/BackgroundImageUI.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

BackgroundImageUI* cached = nullptr;

engine::Camera* SceneBackgroundCamera() {
    BackgroundCamera* background = engine::FindFirst<BackgroundCamera>();
    return background ? background->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

// A surface built here has no emptyTexture assigned, unlike one set up in the scene, so clearing
// it leaves the image without a placeholder.
BackgroundImageUI* BackgroundImageUI::Create() {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    engine::GameObject* object = host->CreateGameObject("BackgroundImageUI");
    auto* surface = object->AddComponent<BackgroundImageUI>();
    surface->canvas = object->AddComponent<engine::Canvas>();
    surface->canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    engine::GameObject* image = host->CreateGameObject("RawImage");
    image->transform()->SetParent(object->transform(), false);
    surface->rawImage = image->AddComponent<engine::RawImage>();
    return surface;
}

BackgroundImageUI* BackgroundImageUI::Instance() {
    if (!cached) cached = engine::FindFirst<BackgroundImageUI>();
    if (!cached) cached = Create();
    if (cached) {
        cached->CorrectLayer();
        cached->AssignCamera();
    }
    return cached;
}

void BackgroundImageUI::OnDestroy() {
    // The comparison matters when a second surface is destroyed: the cached one must stay in use.
    // Without the reset, Instance would hand out a dangling pointer.
    if (cached == this) cached = nullptr;
}

void BackgroundImageUI::Start() {
    if (rawImage) rawImageRectTransform = rawImage->GetComponent<engine::RectTransform>();
    CorrectLayer();
}

void BackgroundImageUI::CorrectLayer() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    const int layer = engine::LayerMask::NameToLayer(settings->backgroundImageLayer);
    if (layer < 0) {
        QVDebug::LogWarning("No '" + settings->backgroundImageLayer +
                            "' layer exists - please define one in the Tags Manager.");
        return;
    }
    gameObject()->layer = layer;
}

void BackgroundImageUI::AssignCamera() {
    // A camera already assigned is kept, so the scene is searched only while the canvas has none,
    // even though Instance calls this each time.
    if (!canvas || canvas->worldCamera) return;
    if (engine::Camera* camera = SceneBackgroundCamera()) {
        canvas->worldCamera = camera;
    } else {
        QVDebug::LogWarning(
            "No 'BackgroundCamera' found - is it present in the scene? If not, drag it in from "
            "/Quelvane/Prefabs/Automatic.");
    }
}

void BackgroundImageUI::SetTexture(engine::Texture* texture) {
    if (!texture) return;
    AssignCamera();
    // Must stay below the far clip plane of 0.02 that BackgroundImage::TurnOn gives the background
    // camera.
    if (canvas) canvas->planeDistance = 0.015f;
    if (rawImage) rawImage->texture = texture;
}

void BackgroundImageUI::ClearTexture(engine::Texture* texture) {
    if (!rawImage) return;
    if (!texture || rawImage->texture.get() == texture) rawImage->texture = emptyTexture;
}

void BackgroundImageUI::SetShakeIntensity(float intensity) {
    if (!rawImage) return;
    // The image's rectangle sits on its object's transform.
    engine::Transform* t = rawImage->transform();
    // An intensity of 5 gives a scale of 1.1 and, further down, offsets between -10 and 10 on each
    // axis. Zero gives a scale of exactly 1 and the centred position, which is how a shake is
    // ended.
    const float scale = 1.0f + intensity / 50.0f;
    t->localScale({scale, scale, scale});
    if (intensity == 0.0f) {
        t->localPosition({0.0f, 0.0f, 0.0f});
        return;
    }
    // Drawn separately so that the two axes move independently.
    const float r1 = engine::Random::Range(-intensity, intensity);
    const float r2 = engine::Random::Range(-intensity, intensity);
    t->localPosition({2.0f * r1, 2.0f * r2, 0.0f});
}

}  // namespace QV

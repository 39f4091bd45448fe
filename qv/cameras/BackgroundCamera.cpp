/*
 * Keeps a camera to the main camera's screen rectangle and to the single layer named in the
 * settings. Awake caches the camera component and then applies both; Instance finds and caches one
 * such camera for the callers and reapplies the layer on each read. Enabling and disabling add it
 * to and remove it from the state handler.
 */
#include "qv/cameras/BackgroundCamera.h"

#include "engine/core/Find.h"
#include "engine/physics2d/LayerMask.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

engine::Ref<BackgroundCamera>& Cached() {
    static engine::Ref<BackgroundCamera> instance;
    return instance;
}

}  // namespace

void BackgroundCamera::Awake() {
    // Must come first: SetCorrectLayer writes through _camera and changes nothing while it is
    // null.
    _camera = GetComponent<engine::Camera>();
    UpdateRect();
    SetCorrectLayer();
}

// The background draws in the same part of the screen as the main camera.
void BackgroundCamera::UpdateRect() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    // Looks the component up directly when _camera is not set, so this also works before Awake. If
    // either camera is missing the rectangle stays as it was.
    engine::Camera* own = _camera ? _camera.get() : GetComponent<engine::Camera>();
    const engine::Camera* main = mainCamera ? mainCamera->Camera() : nullptr;
    if (own && main) own->rect = main->rect;
}

void BackgroundCamera::SetCorrectLayer() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) {
        QVDebug::LogWarning("A Settings Manager is required for this camera type", this);
        return;
    }
    const int layer = engine::LayerMask::NameToLayer(settings->backgroundImageLayer);
    if (layer < 0) {
        QVDebug::LogWarning("No '" + settings->backgroundImageLayer +
                                "' layer exists - please define one in the Tags Manager.",
                            this);
        return;
    }
    // Replaces the whole mask with one bit: layer 8 gives 1 << 8 = 256, so no other layer is
    // drawn. The early returns above leave the old mask in place.
    if (engine::Camera* own = _camera.get()) own->cullingMask = 1 << layer;
}

BackgroundCamera* BackgroundCamera::Instance() {
    engine::Ref<BackgroundCamera>& cached = Cached();
    if (!cached) cached = engine::FindFirst<BackgroundCamera>();
    BackgroundCamera* instance = cached.get();
    if (instance) instance->SetCorrectLayer();
    return instance;
}

void BackgroundCamera::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// Covers the case where no state handler could be reached during OnEnable. When one could,
// Register is called a second time for the same camera.
void BackgroundCamera::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundCamera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

}  // namespace QV

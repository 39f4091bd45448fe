#include "qv/cameras/BackgroundCamera.h"

#include "engine/render/Camera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

// The background draws in the same part of the screen as the main camera.
void BackgroundCamera::UpdateRect() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Camera* own = GetComponent<engine::Camera>();
    const engine::Camera* main = mainCamera ? mainCamera->Camera() : nullptr;
    if (own && main) own->rect = main->rect;
}

void BackgroundCamera::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundCamera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

}  // namespace QV

#include "qv/sceneobjects/BackgroundImage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void BackgroundImage::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundImage::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

namespace {

void ShowRenderers(engine::GameObject* object, bool show) {
    std::vector<engine::Renderer*> renderers;
    object->GetComponentsInChildren<engine::Renderer>(renderers, true);
    for (engine::Renderer* renderer : renderers) renderer->enabled(show);
}

}  // namespace

void BackgroundImage::TurnOn() {
    ShowRenderers(gameObject(), true);
}

void BackgroundImage::TurnOff() {
    ShowRenderers(gameObject(), false);
}

}  // namespace QV

#include "qv/control/Hotspot.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

bool Hotspot::UpdateUnhandledVisibility() { return false; }

void Hotspot::UpdateIcon() {}

void Hotspot::DrawHotspotIcon(bool /*inWorldSpace*/) {}

void Hotspot::UpdateProximity(DetectHotspots* /*detector*/) {}

void Hotspot::SetProximity(bool /*isGameplay*/) {}

engine::Vector3 Hotspot::GetIconPosition(bool inLocalSpace) const {
    const engine::Transform* t = transform();
    if (!t) return engine::Vector3(0.0f);
    return inLocalSpace ? t->localPosition() : t->position();
}

engine::Vector2 Hotspot::GetIconScreenPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world = GetIconPosition(false);
    if (!camera) return {world.x, world.y};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void Hotspot::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Hotspot::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

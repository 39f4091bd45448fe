#include "qv/control/Hotspot.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

bool Hotspot::UpdateUnhandledVisibility() { return false; }

void Hotspot::UpdateIcon() {}

void Hotspot::DrawHotspotIcon(bool /*inWorldSpace*/) {}

void Hotspot::UpdateProximity(DetectHotspots* /*detector*/) {}

void Hotspot::SetProximity(bool /*isGameplay*/) {}

void Hotspot::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Hotspot::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

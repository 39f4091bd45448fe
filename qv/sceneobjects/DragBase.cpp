#include "qv/sceneobjects/DragBase.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void DragBase::UpdateMovement() {}

void DragBase::_FixedUpdate() {}

void DragBase::DrawGrabIcon() {}

void DragBase::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void DragBase::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

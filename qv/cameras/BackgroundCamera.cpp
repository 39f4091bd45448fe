#include "qv/cameras/BackgroundCamera.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void BackgroundCamera::UpdateRect() {}

void BackgroundCamera::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void BackgroundCamera::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

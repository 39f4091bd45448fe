#include "qv/core/ConstantID.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void ConstantID::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// Registered again before the first frame: the state handler may not have existed at OnEnable.
void ConstantID::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void ConstantID::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

}  // namespace QV

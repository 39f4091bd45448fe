#include "qv/sceneobjects/Highlight.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void Highlight::_Update() {}

void Highlight::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Highlight::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

#include "qv/inventory/Container.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"

namespace QV {

Container::Container() : invCollection(std::make_shared<InvCollection>()) {}
Container::~Container() = default;

void Container::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Container::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

}  // namespace QV

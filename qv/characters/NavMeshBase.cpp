#include "qv/characters/NavMeshBase.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void NavMeshBase::IgnoreNavMeshCollisions(const std::vector<engine::Collider*>* /*allColliders*/) {}

void NavMeshBase::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void NavMeshBase::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}


}  // namespace QV

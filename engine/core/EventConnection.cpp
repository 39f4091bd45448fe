/*
 * Ends a subscription or tells whether it still holds, locking the weakly held event core first so
 * that an event already gone leaves nothing to do.
 */
#include "engine/core/EventConnection.h"

#include "engine/core/Log.h"

namespace engine {

void detail::WarnEmptyEventHandler() {
    Log::Warning("Event: Subscribe was given an empty handler; nothing was subscribed");
}

void EventConnection::Disconnect() {
    if (id_ == 0) return;
    if (auto core = core_.lock()) core->Disconnect(id_);
    core_.reset();
    id_ = 0;
}

bool EventConnection::Connected() const {
    if (id_ == 0) return false;
    auto core = core_.lock();
    return core && core->IsConnected(id_);
}

}  // namespace engine

/*
 * Walks the same list on enable and disable, so a hook registered by one is unregistered by the
 * other if the list stays unchanged between.
 */
#include "qv/eventhooks/EventRunner.h"

#include "qv/core/KickStarter.h"

namespace QV {

EventRunner::EventRunner() = default;
EventRunner::~EventRunner() = default;

void EventRunner::OnEnable() {
    if (!KickStarter::settingsManager()) return;
    for (auto& hook : events) {
        if (hook) hook->Register();
    }
}

void EventRunner::OnDisable() {
    if (!KickStarter::settingsManager()) return;
    for (auto& hook : events) {
        if (hook) hook->Unregister();
    }
}

}  // namespace QV

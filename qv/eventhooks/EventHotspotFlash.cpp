/*
 * Calls Run without values when the signal for flashing hotspots arrives. The hook has no filter,
 * so nothing holds an event back once Register has subscribed.
 */
#include "qv/eventhooks/EventHotspotFlash.h"

#include "qv/core/EventManager.h"

namespace QV {

EventHotspotFlash::EventHotspotFlash() = default;

EventHotspotFlash::EventHotspotFlash(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                     std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventHotspotFlash::Register() {
    // The callback reaches the object through a plain this pointer, so it must not fire after
    // destruction.
    Keep(EventManager::OnHotspotsFlash.Subscribe([this] { OnHotspotsFlash(); }));
}

void EventHotspotFlash::OnHotspotsFlash() {
    Run();
}

std::vector<std::string> EventHotspotFlash::EditorNames() const {
    return {"Hotspot/Flash all"};
}

std::string EventHotspotFlash::EventName() const {
    return "OnHotspotsFlash";
}

std::string EventHotspotFlash::ConditionHelp() const {
    return "Whenever the scene's Hotspots are flashed with the FlashHotspots input.";
}

}  // namespace QV

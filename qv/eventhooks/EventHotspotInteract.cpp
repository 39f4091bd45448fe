/*
 * Passes hotspot interactions on to Run with the hotspot's object and an icon ID.
 * OnHotspotInteract filters by hotspot only; the button supplies a value and never stops an event.
 * HotspotText words the hotspot for the help sentence, here and in EventHotspotSelect.
 */
#include "qv/eventhooks/EventHotspotInteract.h"

#include "qv/control/Button.h"
#include "qv/control/Hotspot.h"
#include "qv/core/EventManager.h"

namespace QV {

EventHotspotInteract::EventHotspotInteract() = default;

EventHotspotInteract::EventHotspotInteract(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs, Hotspot* _hotspot)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      hotspot(_hotspot) {}

void EventHotspotInteract::Register() {
    Keep(EventManager::OnHotspotInteract.Subscribe(
        [this](Hotspot* _hotspot, Button* button) { OnHotspotInteract(_hotspot, button); }));
}

void EventHotspotInteract::OnHotspotInteract(Hotspot* _hotspot, Button* button) {
    if (hotspot && hotspot.get() != _hotspot) return;
    // An interaction without a button still runs, with -1 as its icon ID.
    Run({EventValue::FromObject(ObjectOf(_hotspot)),
         EventValue::FromInteger(button ? button->iconID : -1)});
}

std::string EventHotspotInteract::HotspotText(const Hotspot* _hotspot) {
    // ConditionHelp passes its filter as it is, so null is an ordinary case and means any hotspot.
    if (!_hotspot) return "a Hotspot";
    // An empty hotspotName falls back to NameOf. If the conditional yields a temporary string, the
    // const reference keeps it alive to the end of the function.
    const std::string& displayName =
        _hotspot->hotspotName.empty() ? NameOf(_hotspot) : _hotspot->hotspotName;
    return "hotspot '" + displayName + "'";
}

std::vector<EventBase::ParameterReference> EventHotspotInteract::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Hotspot"}, {ParameterType::Integer, "Icon ID"}};
}

std::vector<std::string> EventHotspotInteract::EditorNames() const {
    return {"Hotspot/Interact"};
}

std::string EventHotspotInteract::EventName() const {
    return "OnHotspotInteract";
}

std::string EventHotspotInteract::ConditionHelp() const {
    return "Whenever " + HotspotText(hotspot.get()) + " is interacted with.";
}

}  // namespace QV

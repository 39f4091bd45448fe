/*
 * Calls Run when a hotspot is selected or deselected. A bool takes the place of a mode enum:
 * Register passes true for the select signal and false for the deselect signal, and OnChange
 * compares it with onSelect before it looks at the hotspot filter.
 */
#include "qv/eventhooks/EventHotspotSelect.h"

#include "qv/control/Hotspot.h"
#include "qv/core/EventManager.h"
#include "qv/eventhooks/EventHotspotInteract.h"

namespace QV {

EventHotspotSelect::EventHotspotSelect() = default;

EventHotspotSelect::EventHotspotSelect(int _id, std::string _label,
                                       ActionListAsset* _actionListAsset,
                                       std::vector<int> _parameterIDs, bool _onSelect,
                                       Hotspot* _hotspot)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      onSelect(_onSelect),
      hotspot(_hotspot) {}

void EventHotspotSelect::Register() {
    Keep(EventManager::OnHotspotSelect.Subscribe(
             [this](Hotspot* _hotspot) { OnChange(_hotspot, true); }),
         EventManager::OnHotspotDeselect.Subscribe(
             [this](Hotspot* _hotspot) { OnChange(_hotspot, false); }));
}

void EventHotspotSelect::OnChange(Hotspot* _hotspot, bool selected) {
    // With onSelect false, the true from a select signal differs and returns here, so only
    // deselection goes on.
    if (onSelect != selected) return;
    if (hotspot && hotspot.get() != _hotspot) return;
    Run({EventValue::FromObject(ObjectOf(_hotspot))});
}

std::vector<EventBase::ParameterReference> EventHotspotSelect::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Hotspot"}};
}

std::vector<std::string> EventHotspotSelect::EditorNames() const {
    // Select stands first, so the positions do not follow the numbers of the bool: true belongs to
    // index 0.
    return {"Hotspot/Select", "Hotspot/Deselect"};
}

std::string EventHotspotSelect::EventName() const {
    return onSelect ? "OnHotspotSelect" : "OnHotspotDeselect";
}

std::string EventHotspotSelect::ConditionHelp() const {
    // For a deselect hook with no hotspot set, this gives "Whenever a Hotspot is deselected."
    return "Whenever " + EventHotspotInteract::HotspotText(hotspot.get()) + " is " +
           (onSelect ? "selected." : "deselected.");
}

}  // namespace QV

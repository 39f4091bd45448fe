/*
 * Runs when an inventory item is interacted with, and reports which icon was used. Register
 * subscribes OnInteract to the event; OnInteract reads the item ID from the instance, applies the
 * filter and calls Run with the item ID and the icon ID.
 */
#include "qv/eventhooks/EventInventoryInteract.h"

#include "qv/core/EventManager.h"

namespace QV {

EventInventoryInteract::EventInventoryInteract() = default;

EventInventoryInteract::EventInventoryInteract(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs, int _itemID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      itemID(_itemID) {}

void EventInventoryInteract::Register() {
    Keep(EventManager::OnInventoryInteract_Alt.Subscribe(
        [this](InvInstance* invInstance, int iconID) { OnInteract(invInstance, iconID); }));
}

void EventInventoryInteract::OnInteract(InvInstance* invInstance, int iconID) {
    const int instanceItemID = ItemIDOf(invInstance);
    // The icon takes no part in the filter, so an interaction with a matching item runs the hook
    // whichever icon was used.
    if (!IDFilterPasses(itemID, instanceItemID)) return;
    // Item first, icon second, as GetParameterReferences lists them: item 7 used with icon 2 gives
    // 7, 2.
    Run({EventValue::FromInteger(instanceItemID), EventValue::FromInteger(iconID)});
}

std::vector<EventBase::ParameterReference> EventInventoryInteract::GetParameterReferences() const {
    return {{ParameterType::InventoryItem, "Inventory item"}, {ParameterType::Integer, "Icon ID"}};
}

std::vector<std::string> EventInventoryInteract::EditorNames() const {
    return {"Inventory/Interact"};
}

std::string EventInventoryInteract::EventName() const {
    return "OnInventoryInteract";
}

std::string EventInventoryInteract::ConditionHelp() const {
    return "Whenever " + ItemText(itemID) + " is interacted with.";
}

}  // namespace QV

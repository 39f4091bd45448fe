/*
 * Waits for two inventory items to be combined and calls Run with both item IDs. Register routes
 * the event to OnCombine, which filters on the first item and passes the second along as extra
 * information. The help text is built from the same itemID that the filter uses.
 */
#include "qv/eventhooks/EventInventoryCombine.h"

#include "qv/core/EventManager.h"

namespace QV {

EventInventoryCombine::EventInventoryCombine() = default;

EventInventoryCombine::EventInventoryCombine(int _id, std::string _label,
                                             ActionListAsset* _actionListAsset,
                                             std::vector<int> _parameterIDs, int _itemID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      itemID(_itemID) {}

void EventInventoryCombine::Register() {
    Keep(EventManager::OnInventoryCombine_Alt.Subscribe(
        [this](InvInstance* invInstanceA, InvInstance* invInstanceB) {
            OnCombine(invInstanceA, invInstanceB);
        }));
}

void EventInventoryCombine::OnCombine(InvInstance* invInstanceA, InvInstance* invInstanceB) {
    const int itemIDA = ItemIDOf(invInstanceA);
    // Only the first item is compared with itemID, so the order in which the event reports the
    // pair matters.
    if (!IDFilterPasses(itemID, itemIDA)) return;
    // Values go out as A, then B, matching the parameter list below: combining 5 with 8 gives 5,
    // 8.
    Run({EventValue::FromInteger(itemIDA), EventValue::FromInteger(ItemIDOf(invInstanceB))});
}

std::vector<EventBase::ParameterReference> EventInventoryCombine::GetParameterReferences() const {
    return {{ParameterType::InventoryItem, "Inventory item A"},
            {ParameterType::Integer, "Inventory item B"}};
}

std::vector<std::string> EventInventoryCombine::EditorNames() const {
    return {"Inventory/Combine"};
}

std::string EventInventoryCombine::EventName() const {
    return "OnInventoryCombine";
}

std::string EventInventoryCombine::ConditionHelp() const {
    return "Whenever " + ItemText(itemID) + " is combined with another.";
}

}  // namespace QV

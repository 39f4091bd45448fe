/*
 * Brings the select and deselect events together in one handler and runs for the direction that
 * was chosen. Each subscription adds its own SelectDeselect value to the call, so OnChange can
 * compare it with the setting before it looks at the item. Run then receives the item ID alone.
 */
#include "qv/eventhooks/EventInventorySelect.h"

#include "qv/core/EventManager.h"

namespace QV {

EventInventorySelect::EventInventorySelect() = default;

EventInventorySelect::EventInventorySelect(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs,
                                           SelectDeselect _selectDeselect, int _itemID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      selectDeselect(_selectDeselect),
      itemID(_itemID) {}

void EventInventorySelect::Register() {
    // Both events are subscribed at once and the setting is read on arrival, so selectDeselect can
    // change later without registering again. The collection argument is dropped, which is why the
    // hook cannot tell collections apart.
    Keep(EventManager::OnInventorySelect_Alt.Subscribe(
             [this](InvCollection*, InvInstance* invInstance) {
                 OnChange(invInstance, SelectDeselect::Select);
             }),
         EventManager::OnInventoryDeselect_Alt.Subscribe(
             [this](InvCollection*, InvInstance* invInstance) {
                 OnChange(invInstance, SelectDeselect::Deselect);
             }));
}

void EventInventorySelect::OnChange(InvInstance* invInstance, SelectDeselect mode) {
    // Without this test the hook would run on both events, because both lambdas end up here.
    if (selectDeselect != mode) return;
    const int instanceItemID = ItemIDOf(invInstance);
    if (!IDFilterPasses(itemID, instanceItemID)) return;
    Run({EventValue::FromInteger(instanceItemID)});
}

std::vector<EventBase::ParameterReference> EventInventorySelect::GetParameterReferences() const {
    return {{ParameterType::InventoryItem, "Inventory item"}};
}

std::vector<std::string> EventInventorySelect::EditorNames() const {
    // The entries stand in the order of the enum values, 0 for Select and 1 for Deselect.
    return {"Inventory/Select", "Inventory/Deselect"};
}

std::string EventInventorySelect::EventName() const {
    return selectDeselect == SelectDeselect::Select ? "OnInventorySelect" : "OnInventoryDeselect";
}

std::string EventInventorySelect::ConditionHelp() const {
    return "Whenever " + ItemText(itemID) + " is " +
           (selectDeselect == SelectDeselect::Select ? "selected." : "deselected.");
}

}  // namespace QV

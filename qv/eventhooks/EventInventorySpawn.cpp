/*
 * Runs when an inventory item is spawned into the scene and passes on the object that appeared.
 * Register subscribes OnSpawn, which takes the item ID from the inventory instance and the object
 * from the scene item. Only the item ID is filtered.
 */
#include "qv/eventhooks/EventInventorySpawn.h"

#include "qv/core/EventManager.h"
#include "qv/inventory/SceneItem.h"

namespace QV {

EventInventorySpawn::EventInventorySpawn() = default;

EventInventorySpawn::EventInventorySpawn(int _id, std::string _label,
                                         ActionListAsset* _actionListAsset,
                                         std::vector<int> _parameterIDs, int _itemID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      itemID(_itemID) {}

void EventInventorySpawn::Register() {
    Keep(EventManager::OnInventorySpawn.Subscribe(
        [this](InvInstance* invInstance, SceneItem* sceneItem) {
            OnSpawn(invInstance, sceneItem);
        }));
}

void EventInventorySpawn::OnSpawn(InvInstance* invInstance, SceneItem* sceneItem) {
    // The ID comes from the inventory instance, not from the scene item, so the filter does not
    // depend on the spawned object.
    const int instanceItemID = ItemIDOf(invInstance);
    if (!IDFilterPasses(itemID, instanceItemID)) return;
    // The second value is an object, not a number, to agree with the GameObject type declared in
    // GetParameterReferences.
    Run({EventValue::FromInteger(instanceItemID), EventValue::FromObject(ObjectOf(sceneItem))});
}

std::vector<EventBase::ParameterReference> EventInventorySpawn::GetParameterReferences() const {
    return {{ParameterType::InventoryItem, "Inventory item"},
            {ParameterType::GameObject, "Spawned object"}};
}

std::vector<std::string> EventInventorySpawn::EditorNames() const {
    return {"Inventory/Spawn"};
}

std::string EventInventorySpawn::EventName() const {
    return "OnInventorySpawn";
}

std::string EventInventorySpawn::ConditionHelp() const {
    return "Whenever " + ItemText(itemID) + " is spawned into the scene.";
}

}  // namespace QV

/*
 * Listens for items added and removed, and lets through only the direction chosen in addRemove.
 * OnAdd and OnRemove check the direction and that the collection is the player's, then both hand
 * over to OnChange, which applies the item filter and calls Run with the item ID and the amount.
 * The add path has one more check, so that items put back during scene start or a load do not
 * count as new.
 */
#include "qv/eventhooks/EventInventoryAddRemove.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/save/SaveSystem.h"

namespace QV {

EventInventoryAddRemove::EventInventoryAddRemove() = default;

EventInventoryAddRemove::EventInventoryAddRemove(int _id, std::string _label,
                                                 ActionListAsset* _actionListAsset,
                                                 std::vector<int> _parameterIDs,
                                                 AddRemove _addRemove, int _itemID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      addRemove(_addRemove),
      itemID(_itemID) {}

namespace {

bool IsPlayerCollection(const InvCollection* invCollection) {
    RuntimeInventory* runtimeInventory = KickStarter::runtimeInventory();
    // This compares addresses, so another collection with the same contents does not match. A null
    // collection or a missing runtime inventory gives false, and the hook then stays quiet.
    return invCollection && runtimeInventory &&
           runtimeInventory->playerInvCollection.get() == invCollection;
}

// Items that enter while the scene starts or a save is applied were already carried.
bool IsRestoringInventory() {
    KickStarter* kickStarter = KickStarter::kickStarter();
    // Without a KickStarter, or before it has initialised, the answer is true, so early additions
    // are ignored.
    if (!kickStarter || !kickStarter->HasInitialisedQV()) return true;
    SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem && saveSystem->IsInitialisingAfterLoad();
}

}  // namespace

void EventInventoryAddRemove::Register() {
    // Both events are subscribed whatever addRemove holds. The handlers read it when an event
    // arrives, so a changed setting needs no new registration.
    Keep(EventManager::OnInventoryAdd_Alt.Subscribe(
             [this](InvCollection* invCollection, InvInstance* invInstance, int amount) {
                 OnAdd(invCollection, invInstance, amount);
             }),
         EventManager::OnInventoryRemove_Alt.Subscribe(
             [this](InvCollection* invCollection, InvInstance* invInstance, int amount) {
                 OnRemove(invCollection, invInstance, amount);
             }));
}

void EventInventoryAddRemove::OnAdd(InvCollection* invCollection, InvInstance* invInstance,
                                    int amount) {
    if (addRemove != AddRemove::Add || IsRestoringInventory()) return;
    if (!IsPlayerCollection(invCollection)) return;
    OnChange(invInstance, amount);
}

void EventInventoryAddRemove::OnRemove(InvCollection* invCollection, InvInstance* invInstance,
                                       int amount) {
    // Removals are not tested against IsRestoringInventory, so one made during a load can still
    // run the hook.
    if (addRemove != AddRemove::Remove || !IsPlayerCollection(invCollection)) return;
    OnChange(invInstance, amount);
}

void EventInventoryAddRemove::OnChange(InvInstance* invInstance, int amount) {
    const int instanceItemID = ItemIDOf(invInstance);
    if (!IDFilterPasses(itemID, instanceItemID)) return;
    // The order must match GetParameterReferences: three pieces of item 4 arrive as 4, then 3.
    Run({EventValue::FromInteger(instanceItemID), EventValue::FromInteger(amount)});
}

std::vector<EventBase::ParameterReference> EventInventoryAddRemove::GetParameterReferences() const {
    return {{ParameterType::InventoryItem, "Inventory item"}, {ParameterType::Integer, "Amount"}};
}

std::vector<std::string> EventInventoryAddRemove::EditorNames() const {
    return {"Inventory/Add", "Inventory/Remove"};
}

std::string EventInventoryAddRemove::EventName() const {
    return addRemove == AddRemove::Add ? "OnInventoryAdd" : "OnInventoryRemove";
}

std::string EventInventoryAddRemove::ConditionHelp() const {
    return "Whenever " + ItemText(itemID) + " is " +
           (addRemove == AddRemove::Add ? "added to the Player's inventory."
                                        : "removed from the Player's Inventory.");
}

}  // namespace QV

/*
 * Narrows the add and remove signals of containers down to one kind of change and, if wanted, one
 * container. Register tags each signal with its AddRemove value, so a single method, OnChange, can
 * do the filtering and call Run. ConditionHelp and EventName put the same settings into words.
 */
#include "qv/eventhooks/EventContainerAddRemove.h"

#include "qv/core/EventManager.h"
#include "qv/inventory/Container.h"

namespace QV {

EventContainerAddRemove::EventContainerAddRemove() = default;

EventContainerAddRemove::EventContainerAddRemove(int _id, std::string _label,
                                                 ActionListAsset* _actionListAsset,
                                                 std::vector<int> _parameterIDs,
                                                 Container* _container, AddRemove _addRemove)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      container(_container),
      addRemove(_addRemove) {}

void EventContainerAddRemove::Register() {
    // Both signals are subscribed whatever addRemove says, so switching the field later needs no
    // new Register call.
    Keep(EventManager::OnContainerAdd.Subscribe(
             [this](Container* _container, InvInstance* containerItem) {
                 OnChange(_container, containerItem, AddRemove::Add);
             }),
         EventManager::OnContainerRemove.Subscribe(
             [this](Container* _container, InvInstance* containerItem) {
                 OnChange(_container, containerItem, AddRemove::Remove);
             }));
}

void EventContainerAddRemove::OnChange(Container* _container, InvInstance* containerItem,
                                       AddRemove mode) {
    if (addRemove != mode) return;
    // Compares addresses, so a second container with the same name does not match.
    if (container && container.get() != _container) return;
    // The item goes out as an ID, not as an object, in the place where GetParameterReferences
    // lists an InventoryItem.
    Run({EventValue::FromObject(ObjectOf(_container)),
         EventValue::FromInteger(ItemIDOf(containerItem))});
}

std::vector<EventBase::ParameterReference> EventContainerAddRemove::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Container"},
            {ParameterType::InventoryItem, "Inventory item"}};
}

std::vector<std::string> EventContainerAddRemove::EditorNames() const {
    return {"Container/Add", "Container/Remove"};
}

std::string EventContainerAddRemove::EventName() const {
    return addRemove == AddRemove::Add ? "OnContainerAdd" : "OnContainerRemove";
}

std::string EventContainerAddRemove::ConditionHelp() const {
    // The std::string in front is needed because two character pointers cannot be joined with +.
    // For Remove with no container set, the result is "Whenever an item is removed from a
    // Container."
    return std::string("Whenever an item is ") +
           (addRemove == AddRemove::Add ? "added to " : "removed from ") +
           (container ? "container '" + NameOf(container.get()) + "'." : "a Container.");
}

}  // namespace QV

/*
 * Calls Run when a container is opened or closed. The lambdas in Register turn two separate
 * signals into one call with an OpenClose mode, and OnOpenClose compares that mode and the
 * container with the fields before it lets the event through.
 */
#include "qv/eventhooks/EventContainerOpenClose.h"

#include "qv/core/EventManager.h"
#include "qv/inventory/Container.h"

namespace QV {

EventContainerOpenClose::EventContainerOpenClose() = default;

EventContainerOpenClose::EventContainerOpenClose(int _id, std::string _label,
                                                 ActionListAsset* _actionListAsset,
                                                 std::vector<int> _parameterIDs,
                                                 OpenClose _openClose, Container* _container)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      openClose(_openClose),
      container(_container) {}

void EventContainerOpenClose::Register() {
    // The lambdas hold a plain this pointer and must not be called once the object is destroyed.
    Keep(EventManager::OnContainerOpen.Subscribe(
             [this](Container* _container) { OnOpenClose(_container, OpenClose::Open); }),
         EventManager::OnContainerClose.Subscribe(
             [this](Container* _container) { OnOpenClose(_container, OpenClose::Close); }));
}

void EventContainerOpenClose::OnOpenClose(Container* _container, OpenClose mode) {
    // Both signals arrive here, so a hook set to Open also receives closings and leaves at this
    // test.
    if (openClose != mode) return;
    if (container && container.get() != _container) return;
    // The container from the signal is sent, not the field, which may be unset.
    Run({EventValue::FromObject(ObjectOf(_container))});
}

std::vector<EventBase::ParameterReference> EventContainerOpenClose::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Container"}};
}

std::vector<std::string> EventContainerOpenClose::EditorNames() const {
    return {"Container/Open", "Container/Close"};
}

std::string EventContainerOpenClose::EventName() const {
    return openClose == OpenClose::Open ? "OnContainerOpen" : "OnContainerClose";
}

std::string EventContainerOpenClose::ConditionHelp() const {
    // With Close and a container named Chest this gives "Whenever container 'Chest' is closed."
    // The last part brings its own full stop.
    return "Whenever " +
           (container ? "container '" + NameOf(container.get()) + "'"
                      : std::string("a Container")) +
           " is " + (openClose == OpenClose::Open ? "opened." : "closed.");
}

}  // namespace QV

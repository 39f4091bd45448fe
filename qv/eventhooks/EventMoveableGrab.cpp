/*
 * Runs when a draggable object is grabbed or dropped. The two subscriptions call OnGrabDrop with
 * the GrabDrop value that belongs to their event; it checks the direction, then the draggable, and
 * passes the object to Run.
 */
#include "qv/eventhooks/EventMoveableGrab.h"

#include "qv/core/EventManager.h"
#include "qv/sceneobjects/DragBase.h"

namespace QV {

EventMoveableGrab::EventMoveableGrab() = default;

EventMoveableGrab::EventMoveableGrab(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                     std::vector<int> _parameterIDs, GrabDrop _grabDrop,
                                     DragBase* _draggable)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      grabDrop(_grabDrop),
      draggable(_draggable) {}

void EventMoveableGrab::Register() {
    Keep(EventManager::OnGrabMoveable.Subscribe(
             [this](DragBase* dragBase) { OnGrabDrop(dragBase, GrabDrop::Grabbed); }),
         EventManager::OnDropMoveable.Subscribe(
             [this](DragBase* dragBase) { OnGrabDrop(dragBase, GrabDrop::Dropped); }));
}

void EventMoveableGrab::OnGrabDrop(DragBase* dragBase, GrabDrop mode) {
    if (grabDrop != mode) return;
    // If no draggable is set, the first half is false and any object gets through. Otherwise the
    // pointers must be equal, so a different object of the same kind is turned away.
    if (draggable && draggable.get() != dragBase) return;
    Run({EventValue::FromObject(ObjectOf(dragBase))});
}

std::vector<EventBase::ParameterReference> EventMoveableGrab::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Draggable"}};
}

std::vector<std::string> EventMoveableGrab::EditorNames() const {
    return {"Draggable/Grab", "Draggable/Drop"};
}

std::string EventMoveableGrab::EventName() const {
    return grabDrop == GrabDrop::Grabbed ? "OnGrabMoveable" : "OnDropMoveable";
}

std::string EventMoveableGrab::ConditionHelp() const {
    // The word comes from the enum table in lower case, so Dropped reads "Whenever a Draggable is
    // dropped."
    return "Whenever a Draggable is " + Lower(engine::EnumName(grabDrop)) + ".";
}

}  // namespace QV

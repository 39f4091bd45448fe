/*
 * Calls Run when a draggable snaps to a track region. The one signal brings the draggable, the
 * track and the region data; OnDraggableSnap tests the first two against the optional filters and
 * turns all three into values. There is no mode to check, because the hook listens to a single
 * signal.
 */
#include "qv/eventhooks/EventDraggableSnap.h"

#include "qv/core/EventManager.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/TrackSnapData.h"

namespace QV {

EventDraggableSnap::EventDraggableSnap() = default;

EventDraggableSnap::EventDraggableSnap(int _id, std::string _label,
                                       ActionListAsset* _actionListAsset,
                                       std::vector<int> _parameterIDs, DragBase* _draggable,
                                       DragTrack* _dragTrack)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      draggable(_draggable),
      dragTrack(_dragTrack) {}

void EventDraggableSnap::Register() {
    Keep(EventManager::OnDraggableSnap.Subscribe(
        [this](DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData) {
            OnDraggableSnap(dragBase, track, trackSnapData);
        }));
}

void EventDraggableSnap::OnDraggableSnap(DragBase* dragBase, DragTrack* track,
                                         TrackSnapData* trackSnapData) {
    // The filters are independent. With draggable set and dragTrack unset, that draggable counts
    // on any track; with both set, both must match.
    if (draggable && draggable.get() != dragBase) return;
    if (dragTrack && dragTrack.get() != track) return;
    // Null region data becomes a default-built EventValue instead of an integer, so the list keeps
    // its three entries in the order of GetParameterReferences.
    Run({EventValue::FromObject(ObjectOf(dragBase)), EventValue::FromObject(ObjectOf(track)),
         trackSnapData ? EventValue::FromInteger(trackSnapData->ID()) : EventValue()});
}

std::vector<EventBase::ParameterReference> EventDraggableSnap::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Draggable"},
            {ParameterType::GameObject, "Track"},
            {ParameterType::Integer, "Region ID"}};
}

std::vector<std::string> EventDraggableSnap::EditorNames() const {
    return {"Draggable/Snap"};
}

std::string EventDraggableSnap::EventName() const {
    return "OnDraggableSnap";
}

std::string EventDraggableSnap::ConditionHelp() const {
    return "Whenever a Draggable snaps to a track region";
}

}  // namespace QV

/*
 * Resolves the draggable and the optional track, then answers one of two questions about the
 * draggable: how its position compares with a value, or whether it lies in a given region of its
 * current track. A missing draggable gives false for both.
 */
#include "qv/actions/moveable/ActionTrackCheck.h"

#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Moveable_Drag.h"

namespace QV {

void ActionTrackCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeDragObject =
        AssignFile<Moveable_Drag>(parameters, dragParameterID, dragConstantID, dragObject.get());
    runtimeDragTrack = AssignFile<DragTrack>(parameters, dragTrackParameterID, dragTrackConstantID,
                                             dragTrack.get());
    // The resolved value overwrites the authored one, and so does snapID below; a later assignment
    // starts from that result.
    checkPosition = AssignFloat(parameters, checkPositionParameterID, checkPosition);
    snapID = AssignInteger(parameters, snapParameterID, snapID);
}

bool ActionTrackCheck::Compare(float position, float check, float margin, IntCondition condition) {
    switch (condition) {
        case IntCondition::EqualTo:
            // Around 0.5 with a margin of 0.05, 0.52 is equal and 0.6 is not. A margin of 0 can
            // never give equal, because both bounds are strict.
            return position > check - margin && position < check + margin;
        case IntCondition::NotEqualTo:
            return position < check - margin || position > check + margin;
        case IntCondition::LessThan:
            // The ordering tests ignore the margin.
            return position < check;
        case IntCondition::MoreThan:
            return position > check;
    }
    return false;
}

bool ActionTrackCheck::CheckCondition() {
    Moveable_Drag* drag = runtimeDragObject.get();
    if (!drag) return false;
    // With no track named, the draggable may be on any track.
    if (runtimeDragTrack && drag->track.get() != runtimeDragTrack.get()) return false;
    if (method == TrackCheckMethod::WithinTrackRegion) {
        DragTrack* track = drag->track.get();
        return track && track->IsWithinTrackRegion(drag->trackValue(), snapID);
    }
    return Compare(drag->GetPositionAlong(), checkPosition, errorMargin, condition);
}

}  // namespace QV

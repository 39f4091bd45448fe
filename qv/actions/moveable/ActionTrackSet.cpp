/*
 * Starts a draggable's move along its track, or snaps it to another track, and can hold the action
 * until the move ends. Run is both start and poll: isRunning tells the first call from the later
 * ones.
 */
#include "qv/actions/moveable/ActionTrackSet.h"

#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Moveable_Drag.h"

namespace QV {

void ActionTrackSet::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeDragObject =
        AssignFile<Moveable_Drag>(parameters, dragParameterID, dragConstantID, dragObject.get());
    runtimeNewTrack = AssignFile<DragTrack>(newTrackConstantID, newTrack.get());
    positionAlong = AssignFloat(parameters, positionParameterID, positionAlong);
}

float ActionTrackSet::Run() {
    Moveable_Drag* drag = runtimeDragObject.get();
    if (!drag) {
        isRunning = false;
        return 0.0f;
    }
    // A new track takes precedence over the speed, collision and wait settings, as the snap is
    // done in one call.
    if (runtimeNewTrack) {
        drag->SnapToTrack(runtimeNewTrack.get(), positionAlong);
        isRunning = false;
        return 0.0f;
    }
    if (isRunning) {
        // Polls again after each pause until the draggable stops moving by itself.
        if (drag->IsAutoMoving()) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    // An instant move is passed on as speed 0.
    if (isInstant) {
        drag->AutoMoveAlongTrack(positionAlong, 0.0f, removePlayerControl);
    } else if (stopOnCollide) {
        drag->AutoMoveAlongTrack(positionAlong, speed, removePlayerControl, layerMask);
    } else {
        drag->AutoMoveAlongTrack(positionAlong, speed, removePlayerControl);
    }
    // Only a move with a positive speed is waited for.
    if (willWait && !isInstant && speed > 0.0f) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionTrackSet::Skip() {
    Moveable_Drag* drag = runtimeDragObject.get();
    if (!drag) return;
    if (runtimeNewTrack) {
        drag->SnapToTrack(runtimeNewTrack.get(), positionAlong);
        return;
    }
    // Speed 0 takes the draggable straight to the end position, whatever speed was authored.
    drag->AutoMoveAlongTrack(positionAlong, 0.0f, removePlayerControl);
}

}  // namespace QV

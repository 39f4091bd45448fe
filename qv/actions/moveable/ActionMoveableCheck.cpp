#include "qv/actions/moveable/ActionMoveableCheck.h"

#include "qv/sceneobjects/DragBase.h"

namespace QV {

void ActionMoveableCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeDragObject = AssignFile<DragBase>(parameters, parameterID, constantID, dragObject.get());
}

// The object answers for itself: it is held from the player's grab until it is let go or an
// auto-move takes control.
bool ActionMoveableCheck::CheckCondition() {
    const DragBase* held = runtimeDragObject.get();
    return held && held->IsHeld();
}

}  // namespace QV

#include "qv/actions/moveable/ActionMoveableCheck.h"

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/sceneobjects/DragBase.h"

namespace QV {

void ActionMoveableCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeDragObject = AssignFile<DragBase>(parameters, parameterID, constantID, dragObject.get());
}

// Held by the player: among the objects input reading holds.
bool ActionMoveableCheck::CheckCondition() {
    const DragBase* held = runtimeDragObject.get();
    const PlayerInput* input = KickStarter::playerInput();
    return held && input && input->IsDragObjectHeld(held);
}

}  // namespace QV

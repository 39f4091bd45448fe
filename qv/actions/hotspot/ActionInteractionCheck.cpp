/*
 * Looks up a button the same way as ActionInteraction, but only reads its state.
 */
#include "qv/actions/hotspot/ActionInteractionCheck.h"

#include "qv/actions/hotspot/HotspotButtons.h"

namespace QV {

void ActionInteractionCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.get());
}

bool ActionInteractionCheck::CheckCondition() {
    Hotspot* target = runtimeHotspot.get();
    if (!target) return false;
    const Button* button =
        HotspotButtons::Find(*target, interactionType, number, "check", "button");
    // A button that cannot be found gives the same answer as a disabled one, false, and so does a
    // missing hotspot.
    return button && !button->isDisabled;
}

}  // namespace QV

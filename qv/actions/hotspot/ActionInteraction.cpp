/*
 * Finds one button of the resolved hotspot through HotspotButtons and sets whether it is enabled,
 * all in one call.
 */
#include "qv/actions/hotspot/ActionInteraction.h"

#include "qv/actions/hotspot/HotspotButtons.h"

namespace QV {

void ActionInteraction::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.get());
}

float ActionInteraction::Run() {
    Hotspot* target = runtimeHotspot.get();
    if (!target) return 0.0f;
    if (Button* button =
            HotspotButtons::Find(*target, interactionType, number, "change", "interaction")) {
        target->SetButtonState(button, changeType == ChangeType::Enable);
    }
    // Done even when no button was found; a missing hotspot has already returned.
    target->ResetMainIcon();
    return 0.0f;
}

}  // namespace QV

/*
 * Switches the resolved hotspot first, then, if asked, the others found through its GameObject. It
 * completes in one call, and does nothing when no hotspot was resolved.
 */
#include "qv/actions/hotspot/ActionHotspotEnable.h"

#include "engine/core/GameObject.h"
#include "qv/control/Hotspot.h"

namespace QV {

void ActionHotspotEnable::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.get());
}

float ActionHotspotEnable::Run() {
    Hotspot* target = runtimeHotspot.get();
    if (!target) return 0.0f;
    const auto change = [this](Hotspot& h) {
        if (changeType == ChangeType::Enable) {
            h.TurnOn();
        } else {
            h.TurnOff();
        }
    };
    change(*target);
    if (!affectChildren) return 0.0f;
    std::vector<Hotspot*> below;
    target->gameObject()->GetComponentsInChildren<Hotspot>(below);
    for (Hotspot* other : below) {
        // The target was already switched above, so it is passed over if the search returns it
        // too.
        if (other != target) change(*other);
    }
    return 0.0f;
}

}  // namespace QV

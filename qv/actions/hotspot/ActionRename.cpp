/*
 * Resolves the hotspot and the name in AssignValues, then sets both name and line ID in Run; an
 * empty name leaves the hotspot unchanged.
 */
#include "qv/actions/hotspot/ActionRename.h"

#include "qv/control/Hotspot.h"

namespace QV {

void ActionRename::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeHotspot = AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.get());
    newName = AssignString(parameters, newNameParameterID, newName);
}

float ActionRename::Run() {
    if (Hotspot* target = runtimeHotspot.get(); target && !newName.empty()) {
        target->SetName(newName, lineID);
    }
    return 0.0f;
}

}  // namespace QV

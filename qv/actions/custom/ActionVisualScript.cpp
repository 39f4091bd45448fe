/*
 * Resolves a target object, a state machine name and an event name in AssignValues, then raises
 * the event in Run. The resolved names go into separate fields, so the authored ones stay
 * unchanged between runs.
 */
#include "qv/actions/custom/ActionVisualScript.h"

#include "engine/core/GameObject.h"
#include "qv/characters/Player.h"
#include "qv/characters/VisualScriptIntegration.h"

namespace QV {

void ActionVisualScript::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeLinkedObject = player ? player->gameObject() : nullptr;
    } else {
        runtimeLinkedObject = AssignFile(parameters, parameterID, constantID, linkedObject.get());
    }
    runtimeFsmName_ = AssignString(parameters, fsmNameParameterID, fsmName);
    runtimeEventName_ = AssignString(parameters, eventNameParameterID, eventName);
}

float ActionVisualScript::Run() {
    // Only a missing player is reported; a missing linked object or an empty event name ends the
    // action silently.
    if (isPlayer && !runtimeLinkedObject) {
        LogWarning("Cannot use Player's FSM since no Player was found!");
        return 0.0f;
    }
    if (runtimeLinkedObject && !runtimeEventName_.empty()) {
        // Without a machine name, the overload that takes only the event is used.
        if (runtimeFsmName_.empty()) {
            VisualScriptIntegration::CallEvent(runtimeLinkedObject.get(), runtimeEventName_);
        } else {
            VisualScriptIntegration::CallEvent(runtimeLinkedObject.get(), runtimeEventName_,
                                               runtimeFsmName_);
        }
    }
    return 0.0f;
}

}  // namespace QV

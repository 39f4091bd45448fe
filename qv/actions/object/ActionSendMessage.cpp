#include "qv/actions/object/ActionSendMessage.h"

#include "qv/characters/Player.h"

namespace QV {

void ActionSendMessage::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeLinkedObject = player ? player->gameObject() : nullptr;
    } else {
        runtimeLinkedObject = AssignFile(parameters, parameterID, constantID, linkedObject.get());
    }
    customValue = AssignInteger(parameters, customValueParameterID, customValue);
    runtimeMessage_ = messageToSend == MessageToSend::Custom
                          ? AssignString(parameters, customMessageParameterID, customMessage)
                          : std::string(engine::EnumName(messageToSend));
}

float ActionSendMessage::Run() {
    engine::GameObject* object = runtimeLinkedObject.get();
    if (!object) {
        LogWarning("Cannot send message - no receiving object set!");
        return 0.0f;
    }
    // Only names that a component's message table lists are reachable.
    const engine::MessageArg arg = messageToSend == MessageToSend::Custom && sendValue
                                       ? engine::MessageArg(customValue)
                                       : engine::MessageArg();
    if (affectChildren) {
        object->BroadcastMessage(runtimeMessage_, arg,
                                 engine::SendMessageOptions::DontRequireReceiver);
    } else {
        object->SendMessage(runtimeMessage_, arg, engine::SendMessageOptions::DontRequireReceiver);
    }
    return 0.0f;
}

void ActionSendMessage::Skip() {
    if (!ignoreWhenSkipping) Run();
}

}  // namespace QV

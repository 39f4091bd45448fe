/*
 * Settles the receiver, the method name and the integer in AssignValues, then delivers the message
 * in Run. HasReceiver walks the same objects beforehand to find out whether anything will answer,
 * which only decides on a warning: the message is sent either way. missed_ lasts between runs, so
 * a repeated action does not repeat its warning.
 */
#include "qv/actions/object/ActionSendMessage.h"

#include "engine/core/Behaviour.h"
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
    // For the built-in messages the enum entry's name is the method name: MessageToSend::TurnOff
    // sends "TurnOff". Renaming an entry in the table would change which method is called.
    runtimeMessage_ = messageToSend == MessageToSend::Custom
                          ? AssignString(parameters, customMessageParameterID, customMessage)
                          : std::string(engine::EnumName(messageToSend));
}

bool ActionSendMessage::HasReceiver(const engine::GameObject& object, std::string_view method,
                                    bool includeChildren) {
    // Tested at each level of the recursion, so an inactive child hides its whole branch.
    if (!object.activeInHierarchy()) return false;
    for (const auto& component : object.components()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (!behaviour) continue;
        for (const engine::MessageHandler& handler : behaviour->GetMessageTable()) {
            // The match is exact, including case: "turnOn" does not find "TurnOn".
            if (method == handler.name) return true;
        }
    }
    if (!includeChildren) return false;
    for (const auto& child : object.children()) {
        if (HasReceiver(*child, method, true)) return true;
    }
    return false;
}

float ActionSendMessage::Run() {
    engine::GameObject* object = runtimeLinkedObject.get();
    if (!object) {
        LogWarning("Cannot send message - no receiving object set!");
        return 0.0f;
    }
    // Only names that a component's message table lists are reachable. An active object that
    // answers to none of them was surely meant to: say so, once for each object and name.
    if (object->activeInHierarchy() && !HasReceiver(*object, runtimeMessage_, affectChildren) &&
        missed_.emplace(object->GetInstanceID(), runtimeMessage_).second) {
        // The emplace stands last in the condition, so a pair is recorded only when the receiver
        // is really missing, and a known pair is not reported again.
        LogWarning("Cannot send message '" + runtimeMessage_ + "' to " + object->name + " - " +
                       (affectChildren ? "neither it nor its children have" : "it has no") +
                       " component that receives it.",
                   object);
    }
    // The integer goes along only with a custom message that asks for it; the built-in ones are
    // sent with an empty argument.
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

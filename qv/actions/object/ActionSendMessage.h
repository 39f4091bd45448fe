#pragma once
// Calls a named method on every component of an object (and of its children) that lists it in
// its message table: TurnOn, TurnOff, Interact, Kill or an authored name.

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

enum class MessageToSend { TurnOn = 0, TurnOff = 1, Interact = 2, Kill = 3, Custom = 4 };
QV_ENUM_TABLE(MessageToSend, {MessageToSend::TurnOn, "TurnOn"}, {MessageToSend::TurnOff, "TurnOff"},
              {MessageToSend::Interact, "Interact"}, {MessageToSend::Kill, "Kill"},
              {MessageToSend::Custom, "Custom"})

class ActionSendMessage : public Action {
public:
    engine::Ref<engine::GameObject> linkedObject;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    bool affectChildren = false;
    MessageToSend messageToSend = MessageToSend::TurnOn;
    std::string customMessage;
    int customMessageParameterID = -1;
    bool sendValue = false;
    int customValue = 0;
    int customValueParameterID = -1;
    bool ignoreWhenSkipping = false;

    engine::Ref<engine::GameObject> runtimeLinkedObject;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Send message"; }
    std::string Description() const override {
        return "Sends a given message to a GameObject. Can be either a message commonly-used by "
               "Quelvane (TurnOn, TurnOff, Interact, Kill) or a custom one, with an integer "
               "argument.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    // Whether a component of the active object (or of its active children) lists the method
    // in its message table, as a message by that name would reach it.
    static bool HasReceiver(const engine::GameObject& object, std::string_view method,
                            bool includeChildren);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(linkedObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(affectChildren);
        QV_FIELD(messageToSend);
        QV_FIELD(customMessage);
        QV_FIELD(customMessageParameterID);
        QV_FIELD(sendValue);
        QV_FIELD(customValue);
        QV_FIELD(customValueParameterID);
        QV_FIELD(ignoreWhenSkipping);
    }

private:
    std::string runtimeMessage_;
    // The objects (by instance ID) and names already warned about.
    std::set<std::pair<int, std::string>> missed_;
};

}  // namespace QV

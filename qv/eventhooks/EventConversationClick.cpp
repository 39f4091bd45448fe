/*
 * Passes conversation clicks on to Run, with the conversation's object as the one value. Register
 * makes a single subscription, and OnClickConversation applies the optional filter.
 * ConversationText is static because EventConversationStart builds its help sentence with it too.
 */
#include "qv/eventhooks/EventConversationClick.h"

#include "qv/core/EventManager.h"
#include "qv/speech/Conversation.h"

namespace QV {

EventConversationClick::EventConversationClick() = default;

EventConversationClick::EventConversationClick(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs,
                                               Conversation* _conversation)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      conversation(_conversation) {}

void EventConversationClick::Register() {
    // The signal also carries an int, left unnamed because the hook neither filters on it nor
    // passes it on.
    Keep(EventManager::OnClickConversation.Subscribe(
        [this](Conversation* _conversation, int) { OnClickConversation(_conversation); }));
}

void EventConversationClick::OnClickConversation(Conversation* _conversation) {
    if (conversation && conversation.get() != _conversation) return;
    // The clicked conversation is sent, so the actions of an unfiltered hook can still tell which
    // one it was.
    Run({EventValue::FromObject(ObjectOf(_conversation))});
}

std::vector<EventBase::ParameterReference> EventConversationClick::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Conversation"}};
}

std::vector<std::string> EventConversationClick::EditorNames() const {
    return {"Conversation/Click"};
}

std::string EventConversationClick::EventName() const {
    return "OnClickConversation";
}

std::string EventConversationClick::ConditionHelp() const {
    // ConversationText ends in a space, so none is added before "is".
    return "Whenever " + ConversationText(conversation.get()) + "is clicked.";
}

std::string EventConversationClick::ConversationText(const Conversation* _conversation) {
    if (!_conversation) return "a Converation ";
    return "Conversation '" + NameOf(_conversation) + "' ";
}

}  // namespace QV

/*
 * Calls Run when a conversation starts or ends, depending on startEnd. Both signals become
 * OnStartEnd calls that differ only in the mode, so the test of the kind and the conversation
 * filter are written once. The help text takes its subject from EventConversationClick and its
 * verb from the enum's name table.
 */
#include "qv/eventhooks/EventConversationStart.h"

#include "qv/core/EventManager.h"
#include "qv/eventhooks/EventConversationClick.h"
#include "qv/speech/Conversation.h"

namespace QV {

EventConversationStart::EventConversationStart() = default;

EventConversationStart::EventConversationStart(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs,
                                               Conversation* _conversation, StartEnd _startEnd)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      conversation(_conversation),
      startEnd(_startEnd) {}

void EventConversationStart::Register() {
    // Both are subscribed regardless of startEnd, which is checked only on arrival.
    Keep(EventManager::OnStartConversation.Subscribe(
             [this](Conversation* _conversation) { OnStartEnd(_conversation, StartEnd::Start); }),
         EventManager::OnEndConversation.Subscribe(
             [this](Conversation* _conversation) { OnStartEnd(_conversation, StartEnd::End); }));
}

void EventConversationStart::OnStartEnd(Conversation* _conversation, StartEnd mode) {
    if (startEnd != mode) return;
    if (conversation && conversation.get() != _conversation) return;
    Run({EventValue::FromObject(ObjectOf(_conversation))});
}

std::vector<EventBase::ParameterReference> EventConversationStart::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Conversation"}};
}

std::vector<std::string> EventConversationStart::EditorNames() const {
    // The first name says Begin although the enumerator is Start; the order is still that of the
    // enum.
    return {"Conversation/Begin", "Conversation/End"};
}

std::string EventConversationStart::EventName() const {
    return startEnd == StartEnd::Start ? "OnStartConversation" : "OnEndConversation";
}

std::string EventConversationStart::ConditionHelp() const {
    // For Start the table's "Start" becomes "start", and the added "s." makes it "starts." The
    // space before the verb comes from ConversationText, so none is added here.
    return "Whenever " + EventConversationClick::ConversationText(conversation.get()) +
           Lower(engine::EnumName(startEnd)) + "s.";
}

}  // namespace QV

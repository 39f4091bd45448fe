/*
 * Declares a hook with a conversation filter and a start or end mode. Until Register runs, the
 * object only holds data, set by the constructor and reachable for a visitor through Reflect.
 */
#pragma once
// Runs when a conversation starts or ends, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Conversation;

class EventConversationStart : public EventBase {
public:
    enum class StartEnd { Start = 0, End = 1 };

    // Unset accepts any conversation.
    engine::Ref<Conversation> conversation;
    StartEnd startEnd = StartEnd::Start;

    EventConversationStart();
    EventConversationStart(int _id, std::string _label, ActionListAsset* _actionListAsset,
                           std::vector<int> _parameterIDs, Conversation* _conversation,
                           StartEnd _startEnd);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(conversation);
        QV_FIELD(startEnd);
    }

private:
    void OnStartEnd(Conversation* _conversation, StartEnd mode);
};
// These texts are more than labels: ConditionHelp lower-cases the name and adds an s, so an entry
// has to work as a verb, as "End" does in "ends".
QV_ENUM_TABLE(EventConversationStart::StartEnd, {EventConversationStart::StartEnd::Start, "Start"},
              {EventConversationStart::StartEnd::End, "End"})

}  // namespace QV

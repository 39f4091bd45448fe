#pragma once
// Runs when a dialogue option of a conversation is clicked, optionally only one conversation.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Conversation;

class EventConversationClick : public EventBase {
public:
    engine::Ref<Conversation> conversation;

    EventConversationClick();
    EventConversationClick(int _id, std::string _label, ActionListAsset* _actionListAsset,
                           std::vector<int> _parameterIDs, Conversation* _conversation);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // "Conversation 'Name' " or "a Converation " (so spelt in the help texts).
    static std::string ConversationText(const Conversation* conversation);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(conversation);
    }

private:
    void OnClickConversation(Conversation* _conversation);
};

}  // namespace QV

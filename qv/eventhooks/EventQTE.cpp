/*
 * Listens to three quick-time events at once and runs the action list for the one stage it is set
 * to. Each lambda throws away the event's own arguments and reports only its stage to OnQTE, so
 * the list runs without values.
 */
#include "qv/eventhooks/EventQTE.h"

#include "qv/core/EventManager.h"

namespace QV {

EventQTE::EventQTE() = default;

EventQTE::EventQTE(int _id, std::string _label, ActionListAsset* _actionListAsset,
                   std::vector<int> _parameterIDs, QteCondition _qteCondition)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      qteCondition(_qteCondition) {}

void EventQTE::Register() {
    Keep(EventManager::OnQTEBegin.Subscribe(
             [this](QTEType, const std::string&, float) { OnQTE(QteCondition::Begin); }),
         EventManager::OnQTEWin.Subscribe([this](QTEType) { OnQTE(QteCondition::Win); }),
         EventManager::OnQTELose.Subscribe([this](QTEType) { OnQTE(QteCondition::Lose); }));
}

void EventQTE::OnQTE(QteCondition condition) {
    if (qteCondition == condition) Run();
}

std::vector<std::string> EventQTE::EditorNames() const {
    return {"QTE/Begin", "QTE/Win", "QTE/Lose"};
}

std::string EventQTE::EventName() const {
    // Win gives "OnQTEWin", the name of the event subscribed to above.
    return "OnQTE" + std::string(engine::EnumName(qteCondition));
}

std::string EventQTE::ConditionHelp() const {
    // The added "s" makes a verb of the name, so a new enumerator should be a word that takes it.
    return "Whenever a QTE " + Lower(engine::EnumName(qteCondition)) + "s.";
}

}  // namespace QV

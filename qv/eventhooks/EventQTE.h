/*
 * Carries one reflected setting, the stage to react to, and a single handler shared by the three
 * subscriptions. GetParameterReferences is not overridden here, in line with a run that passes no
 * values.
 */
#pragma once
// Runs when a quick-time event begins, is won or is lost.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventQTE : public EventBase {
public:
    enum class QteCondition { Begin = 0, Win = 1, Lose = 2 };

    QteCondition qteCondition = QteCondition::Begin;

    EventQTE();
    EventQTE(int _id, std::string _label, ActionListAsset* _actionListAsset,
             std::vector<int> _parameterIDs, QteCondition _qteCondition);

    void Register() override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(qteCondition);
    }

private:
    void OnQTE(QteCondition condition);
};
// The text is also used to build EventName and ConditionHelp, so changing it changes both.
QV_ENUM_TABLE(EventQTE::QteCondition, {EventQTE::QteCondition::Begin, "Begin"},
              {EventQTE::QteCondition::Win, "Win"}, {EventQTE::QteCondition::Lose, "Lose"})

}  // namespace QV

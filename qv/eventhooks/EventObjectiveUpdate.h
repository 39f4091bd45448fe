/*
 * Holds two independent filters for objective changes, one by objective and one by kind of change,
 * both reflected alongside the EventBase data. The handler takes the raw event and leaves the
 * second filter to StateConditionPasses. The name table after the class gives each condition its
 * text.
 */
#pragma once
// Runs when an objective changes state, by the kind of change, optionally only one objective.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Objective;
class ObjectiveState;

class EventObjectiveUpdate : public EventBase {
public:
    enum class ObjectiveStateCondition {
        Any = 0,
        Started = 1,
        Updated = 2,
        Completed = 3,
        Failed = 4
    };

    int objectiveID = -1;
    // The default lets through each kind of change, so only the objective filter narrows it.
    ObjectiveStateCondition objectiveStateCondition = ObjectiveStateCondition::Any;

    EventObjectiveUpdate();
    EventObjectiveUpdate(int _id, std::string _label, ActionListAsset* _actionListAsset,
                         std::vector<int> _parameterIDs, int _objectiveID,
                         ObjectiveStateCondition _objectiveStateCondition);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(objectiveID);
        QV_FIELD(objectiveStateCondition);
    }

private:
    void OnObjectiveUpdate(Objective* objective, ObjectiveState* state);
    // Const and free of side effects on the hook. Both pointers may be null: without a state,
    // Completed and Failed fail while the other conditions pass.
    bool StateConditionPasses(const Objective* objective, const ObjectiveState* state) const;
};
// A new enumerator needs an entry here as well as a case in StateConditionPasses, whose switch
// otherwise falls through to false.
QV_ENUM_TABLE(EventObjectiveUpdate::ObjectiveStateCondition,
              {EventObjectiveUpdate::ObjectiveStateCondition::Any, "Any"},
              {EventObjectiveUpdate::ObjectiveStateCondition::Started, "Started"},
              {EventObjectiveUpdate::ObjectiveStateCondition::Updated, "Updated"},
              {EventObjectiveUpdate::ObjectiveStateCondition::Completed, "Completed"},
              {EventObjectiveUpdate::ObjectiveStateCondition::Failed, "Failed"})

}  // namespace QV

/*
 * Keeps one reflected setting, the objective to listen for, beside what EventBase holds.
 * ObjectiveIDOf is static so that other hooks, such as EventObjectiveUpdate, turn a possibly null
 * pointer into an ID in the same way.
 */
#pragma once
// Runs when an objective is selected, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Objective;
class ObjectiveState;

class EventObjectiveSelect : public EventBase {
public:
    // The default equals the number ObjectiveIDOf gives for a null objective.
    int objectiveID = -1;

    EventObjectiveSelect();
    EventObjectiveSelect(int _id, std::string _label, ActionListAsset* _actionListAsset,
                         std::vector<int> _parameterIDs, int _objectiveID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // The objective's ID; -1 without an objective.
    static int ObjectiveIDOf(const Objective* objective);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(objectiveID);
    }

private:
    void OnObjectiveSelect(Objective* objective);
};

}  // namespace QV

/*
 * Runs when an objective is selected and passes its ID to Run. Register forwards only the
 * objective and drops its state, so the hook reacts the same way in whatever state the objective
 * is. OnObjectiveSelect turns the pointer into an ID before filtering, and the help text uses the
 * same objectiveID.
 */
#include "qv/eventhooks/EventObjectiveSelect.h"

#include "qv/core/EventManager.h"
#include "qv/inventory/Objective.h"

namespace QV {

EventObjectiveSelect::EventObjectiveSelect() = default;

EventObjectiveSelect::EventObjectiveSelect(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs, int _objectiveID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      objectiveID(_objectiveID) {}

void EventObjectiveSelect::Register() {
    Keep(EventManager::OnObjectiveSelect.Subscribe(
        [this](Objective* objective, ObjectiveState*) { OnObjectiveSelect(objective); }));
}

void EventObjectiveSelect::OnObjectiveSelect(Objective* objective) {
    const int id = ObjectiveIDOf(objective);
    // The filter sees the ID and not the pointer, so a null objective is judged as -1.
    if (!IDFilterPasses(objectiveID, id)) return;
    Run({EventValue::FromInteger(id)});
}

int EventObjectiveSelect::ObjectiveIDOf(const Objective* objective) {
    // Null becomes -1, the same fallback number whatever the cause, so callers need no null check
    // of their own.
    return objective ? objective->ID : -1;
}

std::vector<EventBase::ParameterReference> EventObjectiveSelect::GetParameterReferences() const {
    return {{ParameterType::Objective, "Objective"}};
}

std::vector<std::string> EventObjectiveSelect::EditorNames() const {
    return {"Objective/Select"};
}

std::string EventObjectiveSelect::EventName() const {
    return "OnObjectiveSelect";
}

std::string EventObjectiveSelect::ConditionHelp() const {
    return "Whenever " + ObjectiveText(objectiveID) + " is selected.";
}

}  // namespace QV

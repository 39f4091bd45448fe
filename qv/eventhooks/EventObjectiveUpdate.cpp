/*
 * Turns the global objective-update event into a run of this hook's action list. Register
 * subscribes, the handler then applies two filters in turn, first the objective's ID and then the
 * kind of change, and only an update that passes both reaches Run with the ID as its value. The
 * kind of change is judged from the new state's type and, for active states, from the live
 * objective instance.
 */
#include "qv/eventhooks/EventObjectiveUpdate.h"

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/eventhooks/EventObjectiveSelect.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/RuntimeObjectives.h"

namespace QV {

EventObjectiveUpdate::EventObjectiveUpdate() = default;

EventObjectiveUpdate::EventObjectiveUpdate(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs, int _objectiveID,
                                           ObjectiveStateCondition _objectiveStateCondition)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      objectiveID(_objectiveID),
      objectiveStateCondition(_objectiveStateCondition) {}

void EventObjectiveUpdate::Register() {
    Keep(EventManager::OnObjectiveUpdate.Subscribe(
        [this](Objective* objective, ObjectiveState* state) {
            OnObjectiveUpdate(objective, state);
        }));
}

void EventObjectiveUpdate::OnObjectiveUpdate(Objective* objective, ObjectiveState* state) {
    const int id = EventObjectiveSelect::ObjectiveIDOf(objective);
    if (!IDFilterPasses(objectiveID, id)) return;
    if (!StateConditionPasses(objective, state)) return;
    // The ID passed on is the one from the event, not the objectiveID setting, so a hook with a
    // loose filter still reports which objective changed.
    Run({EventValue::FromInteger(id)});
}

// Started and Updated tell a first active state from a later one by the instance's previous
// state; completion and failure count as both.
bool EventObjectiveUpdate::StateConditionPasses(const Objective* objective,
                                                const ObjectiveState* state) const {
    const bool isActive = state && state->stateType == ObjectiveStateType::Active;
    const ObjectiveInstance* instance = nullptr;
    // The instance is looked up only for an active state. It stays null when there is no
    // objective, no runtime objectives or no matching instance, and then Started and Updated both
    // pass.
    if (isActive && objective) {
        if (RuntimeObjectives* runtimeObjectives = KickStarter::runtimeObjectives()) {
            instance = runtimeObjectives->GetObjective(objective->ID);
        }
    }
    switch (objectiveStateCondition) {
        case ObjectiveStateCondition::Any:
            return true;
        case ObjectiveStateCondition::Started:
            // For an active state, a previous ID of -1 passes Started and fails Updated, while 0
            // or more does the reverse.
            return !(isActive && instance && instance->PreviousStateID() >= 0);
        case ObjectiveStateCondition::Updated:
            return !(isActive && instance && instance->PreviousStateID() < 0);
        case ObjectiveStateCondition::Completed:
            return state && state->stateType == ObjectiveStateType::Complete;
        case ObjectiveStateCondition::Failed:
            return state && state->stateType == ObjectiveStateType::Fail;
    }
    // Reached only by a value outside the enumerators, which then never runs the list.
    return false;
}

std::vector<EventBase::ParameterReference> EventObjectiveUpdate::GetParameterReferences() const {
    return {{ParameterType::Objective, "Objective"}};
}

std::vector<std::string> EventObjectiveUpdate::EditorNames() const {
    return {"Objective/Update"};
}

std::string EventObjectiveUpdate::EventName() const {
    return "OnObjectiveUpdate";
}

std::string EventObjectiveUpdate::ConditionHelp() const {
    return "Whenever " + ObjectiveText(objectiveID) + " is updated.";
}

}  // namespace QV

/*
 * Runs the action list when a point-and-click move has a real path. The event brings the path's
 * points and a running flag; the handler drops paths that are too short, then passes on the last
 * point and the flag.
 */
#include "qv/eventhooks/EventPointClick.h"

#include "qv/core/EventManager.h"

namespace QV {

EventPointClick::EventPointClick() = default;

EventPointClick::EventPointClick(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                 std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventPointClick::Register() {
    Keep(EventManager::OnPointAndClick.Subscribe(
        [this](const std::vector<engine::Vector3>& pointArray, bool isRunning) {
            OnPointAndClick(pointArray, isRunning);
        }));
}

void EventPointClick::OnPointAndClick(const std::vector<engine::Vector3>& pointArray,
                                      bool isRunning) {
    // An empty or one-point path does not run the list. This also keeps back() below from being
    // called on an empty vector, which would be undefined.
    if (pointArray.size() < 2) return;
    // For points A, B, C the destination is C. The order of values follows GetParameterReferences:
    // destination, then running.
    Run({EventValue::FromVector3(pointArray.back()), EventValue::FromBoolean(isRunning)});
}

std::vector<EventBase::ParameterReference> EventPointClick::GetParameterReferences() const {
    return {{ParameterType::Vector3, "Destination"}, {ParameterType::Boolean, "Is running"}};
}

std::vector<std::string> EventPointClick::EditorNames() const {
    return {"Character/Point and click"};
}

std::string EventPointClick::EventName() const {
    return "OnPointAndClick";
}

std::string EventPointClick::ConditionHelp() const {
    return "Whenever the Player moves via Point and Click.";
}

}  // namespace QV

/*
 * Runs the hook's asset when the main camera switches, and passes on the new camera's object and
 * the transition time. An optional camera limits the hook to switches that lead to it.
 */
#include "qv/eventhooks/EventCameraSwitch.h"

#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"

namespace QV {

EventCameraSwitch::EventCameraSwitch() = default;

EventCameraSwitch::EventCameraSwitch(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                     std::vector<int> _parameterIDs, _Camera* _camera)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      camera(_camera) {}

void EventCameraSwitch::Register() {
    Keep(EventManager::OnSwitchCamera.Subscribe(
        [this](_Camera*, _Camera* toCamera, float transitionTime) {
            OnSwitchCamera(toCamera, transitionTime);
        }));
}

void EventCameraSwitch::OnSwitchCamera(_Camera* toCamera, float transitionTime) {
    // Only the target is compared; leaving the chosen camera does not run the hook.
    if (camera && camera.get() != toCamera) return;
    // The order must match GetParameterReferences, since values are paired by position. With a
    // mapping of {-1, 3} the camera is skipped and the time goes to parameter 3, if that is a
    // Float.
    Run({EventValue::FromObject(ObjectOf(toCamera)), EventValue::FromFloat(transitionTime)});
}

std::vector<EventBase::ParameterReference> EventCameraSwitch::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Camera"}, {ParameterType::Float, "Transition time"}};
}

std::vector<std::string> EventCameraSwitch::EditorNames() const {
    return {"Camera/Switch"};
}

std::string EventCameraSwitch::EventName() const {
    return "OnSwitchCamera";
}

std::string EventCameraSwitch::ConditionHelp() const {
    return "Whenever the active camera is changed" +
           (camera ? " to '" + NameOf(camera.get()) + "'." : std::string("."));
}

}  // namespace QV

/*
 * Runs the hook's asset when a split-screen effect starts or stops, and passes on the object of
 * the camera concerned. Both events lead into one handler, which applies the mode and then the
 * optional camera filter.
 */
#include "qv/eventhooks/EventCameraSplitScreen.h"

#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"

namespace QV {

EventCameraSplitScreen::EventCameraSplitScreen() = default;

EventCameraSplitScreen::EventCameraSplitScreen(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs, _Camera* _camera,
                                               StartStop _startStop)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      camera(_camera),
      startStop(_startStop) {}

void EventCameraSplitScreen::Register() {
    // Both events are subscribed whatever startStop holds. The mode is read when an event arrives,
    // so changing it needs no new registration.
    Keep(EventManager::OnCameraSplitScreenStart.Subscribe(
             [this](_Camera* _camera, CameraSplitOrientation, float, float, bool) {
                 OnSplitScreen(_camera, StartStop::Start);
             }),
         EventManager::OnCameraSplitScreenStop.Subscribe(
             [this](_Camera* _camera) { OnSplitScreen(_camera, StartStop::Stop); }));
}

void EventCameraSplitScreen::OnSplitScreen(_Camera* _camera, StartStop mode) {
    if (startStop != mode) return;
    if (camera && camera.get() != _camera) return;
    Run({EventValue::FromObject(ObjectOf(_camera))});
}

std::vector<EventBase::ParameterReference> EventCameraSplitScreen::GetParameterReferences() const {
    return {{ParameterType::GameObject, "Camera"}};
}

// The paths follow the enum's values: Start is 0 and Stop is 1.
std::vector<std::string> EventCameraSplitScreen::EditorNames() const {
    return {"Camera/Split-screen/Start", "Camera/Split-screen/Stop"};
}

std::string EventCameraSplitScreen::EventName() const {
    // The enum's text completes the event name, as in "OnCameraSplitScreenStart", so renaming a
    // table entry changes this result.
    return "OnCameraSplitScreen" + std::string(engine::EnumName(startStop));
}

std::string EventCameraSplitScreen::ConditionHelp() const {
    // Lowering "Stop" and adding an "s" gives "stops".
    return "Whenever " + (camera ? "camera '" + NameOf(camera.get()) + "'s" : "a camera's") +
           " split-screen effect " + Lower(engine::EnumName(startStop)) + "s.";
}

}  // namespace QV

/*
 * Runs the hook's asset when a camera shake is announced and passes on the duration as its only
 * value. An optional camera limits this to shakes that happen while that camera is attached to the
 * main camera.
 */
#include "qv/eventhooks/EventCameraShake.h"

#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"

namespace QV {

EventCameraShake::EventCameraShake() = default;

EventCameraShake::EventCameraShake(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                   std::vector<int> _parameterIDs, _Camera* _camera)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      camera(_camera) {}

void EventCameraShake::Register() {
    Keep(EventManager::OnShakeCamera.Subscribe(
        [this](float, float duration) { OnShakeCamera(duration); }));
}

void EventCameraShake::OnShakeCamera(float duration) {
    // The event does not say which camera shook, so the filter asks the main camera what is
    // attached at this moment. Without a main camera a filtered hook stays silent, while an
    // unfiltered one still runs.
    if (camera) {
        MainCamera* mainCamera = KickStarter::mainCamera();
        if (!mainCamera || mainCamera->attachedCamera() != camera.get()) return;
    }
    Run({EventValue::FromFloat(duration)});
}

std::vector<EventBase::ParameterReference> EventCameraShake::GetParameterReferences() const {
    return {{ParameterType::Float, "Duration"}};
}

std::vector<std::string> EventCameraShake::EditorNames() const {
    return {"Camera/Shake"};
}

std::string EventCameraShake::EventName() const {
    return "OnShakeCamera";
}

std::string EventCameraShake::ConditionHelp() const {
    return "Whenever " + (camera ? "camera '" + NameOf(camera.get()) + "'" : "the active camera") +
           " is shaken.";
}

}  // namespace QV

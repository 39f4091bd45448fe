/*
 * Runs the action list when a scene preload completes and tells it which scene that was. Register
 * subscribes to the event, and the handler wraps the scene's name as text and calls Run, with no
 * filter by name, so each completed preload counts.
 */
#include "qv/eventhooks/EventSceneCompletePreload.h"

#include "qv/core/EventManager.h"

namespace QV {

EventSceneCompletePreload::EventSceneCompletePreload() = default;

EventSceneCompletePreload::EventSceneCompletePreload(int _id, std::string _label,
                                                     ActionListAsset* _actionListAsset,
                                                     std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventSceneCompletePreload::Register() {
    Keep(EventManager::OnCompleteScenePreload.Subscribe(
        [this](const std::string& nextSceneName) { OnCompleteScenePreload(nextSceneName); }));
}

void EventSceneCompletePreload::OnCompleteScenePreload(const std::string& nextSceneName) {
    // The name goes out as the one String value that GetParameterReferences declares; a list meant
    // for one scene has to compare it itself.
    Run({EventValue::FromText(nextSceneName)});
}

std::vector<EventBase::ParameterReference> EventSceneCompletePreload::GetParameterReferences()
    const {
    return {{ParameterType::String, "Scene name"}};
}

std::vector<std::string> EventSceneCompletePreload::EditorNames() const {
    return {"Scene/Complete preload"};
}

std::string EventSceneCompletePreload::EventName() const {
    return "OnCompleteScenePreload";
}

std::string EventSceneCompletePreload::ConditionHelp() const {
    return "Whenever a scene has completed preloading.";
}

}  // namespace QV

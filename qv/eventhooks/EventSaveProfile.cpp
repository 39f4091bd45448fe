/*
 * Runs the action list whenever the profile-switch event fires. Register subscribes, and the
 * handler passes the profile's ID on as an integer without any filter, so the list itself must
 * check the ID if it cares which profile it is.
 */
#include "qv/eventhooks/EventSaveProfile.h"

#include "qv/core/EventManager.h"

namespace QV {

EventSaveProfile::EventSaveProfile() = default;

EventSaveProfile::EventSaveProfile(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                   std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventSaveProfile::Register() {
    // The lambda keeps a plain pointer to this hook and must not be called after the hook is gone.
    Keep(EventManager::OnSwitchProfile.Subscribe(
        [this](int profileID) { OnSwitchProfile(profileID); }));
}

void EventSaveProfile::OnSwitchProfile(int profileID) {
    Run({EventValue::FromInteger(profileID)});
}

std::vector<EventBase::ParameterReference> EventSaveProfile::GetParameterReferences() const {
    return {{ParameterType::Integer, "Profile ID"}};
}

std::vector<std::string> EventSaveProfile::EditorNames() const {
    return {"Save/Switch profile"};
}

std::string EventSaveProfile::EventName() const {
    return "OnSwitchProfile";
}

std::string EventSaveProfile::ConditionHelp() const {
    return "Whenever the active profile is set.";
}

}  // namespace QV

/*
 * Forwards each language change to the hook's action list without a filter. Register subscribes a
 * small lambda, which calls the handler, which wraps the language number as an integer value and
 * calls Run.
 */
#include "qv/eventhooks/EventOptionsLanguage.h"

#include "qv/core/EventManager.h"

namespace QV {

EventOptionsLanguage::EventOptionsLanguage() = default;

EventOptionsLanguage::EventOptionsLanguage(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventOptionsLanguage::Register() {
    // The lambda holds a bare pointer to this hook, so the subscription must not outlive the
    // object.
    Keep(EventManager::OnChangeLanguage.Subscribe(
        [this](int language) { OnChangeLanguage(language); }));
}

void EventOptionsLanguage::OnChangeLanguage(int language) {
    // One value, in step with the single entry of GetParameterReferences.
    Run({EventValue::FromInteger(language)});
}

std::vector<EventBase::ParameterReference> EventOptionsLanguage::GetParameterReferences() const {
    return {{ParameterType::Integer, "Language"}};
}

std::vector<std::string> EventOptionsLanguage::EditorNames() const {
    return {"Options/Change language"};
}

std::string EventOptionsLanguage::EventName() const {
    return "OnChangeLanguage";
}

std::string EventOptionsLanguage::ConditionHelp() const {
    return "Whenever the language is set.";
}

}  // namespace QV

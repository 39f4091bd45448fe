/*
 * Passes the new subtitles setting to the hook's action list on each change event. Register ties
 * the event to the handler, and the handler boxes the flag as a boolean and calls Run with no
 * condition in between.
 */
#include "qv/eventhooks/EventOptionsSubtitles.h"

#include "qv/core/EventManager.h"

namespace QV {

EventOptionsSubtitles::EventOptionsSubtitles() = default;

EventOptionsSubtitles::EventOptionsSubtitles(int _id, std::string _label,
                                             ActionListAsset* _actionListAsset,
                                             std::vector<int> _parameterIDs)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)) {}

void EventOptionsSubtitles::Register() {
    // The lambda captures this hook by pointer, so the object must stay at its address while
    // subscribed.
    Keep(EventManager::OnChangeSubtitles.Subscribe(
        [this](bool showSubtitles) { OnChangeSubtitles(showSubtitles); }));
}

void EventOptionsSubtitles::OnChangeSubtitles(bool showSubtitles) {
    // Runs for true and false alike; the list has to read the value to tell them apart.
    Run({EventValue::FromBoolean(showSubtitles)});
}

std::vector<EventBase::ParameterReference> EventOptionsSubtitles::GetParameterReferences() const {
    return {{ParameterType::Boolean, "Subtitles on"}};
}

std::vector<std::string> EventOptionsSubtitles::EditorNames() const {
    return {"Options/Change subtitles"};
}

std::string EventOptionsSubtitles::EventName() const {
    return "OnChangeSubtitles";
}

std::string EventOptionsSubtitles::ConditionHelp() const {
    return "Whenever Subtitles are toggled.";
}

}  // namespace QV

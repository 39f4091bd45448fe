/*
 * Turns the events for speech starting and stopping into runs of the hook's action list. Register
 * ties both events to OnSpeech, each with its own moment, and OnSpeech drops the calls that don't
 * fit the two settings. GetParameterReferences has to agree with what OnSpeech hands to Run: one
 * object for a character, nothing for narration.
 */
#include "qv/eventhooks/EventSpeechStart.h"

#include "qv/characters/Char.h"
#include "qv/core/EventManager.h"
#include "qv/speech/Speech.h"

namespace QV {

EventSpeechStart::EventSpeechStart() = default;

EventSpeechStart::EventSpeechStart(int _id, std::string _label, ActionListAsset* _actionListAsset,
                                   std::vector<int> _parameterIDs, SpeakerType _speakerType,
                                   StartStop _startStop)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      speakerType(_speakerType),
      startStop(_startStop) {}

void EventSpeechStart::Register() {
    // Both events are subscribed to whatever startStop says, because OnSpeech reads the setting at
    // each call. The callbacks capture a bare this, so the subscriptions must not outlive the
    // hook.
    Keep(EventManager::OnStartSpeech_Alt.Subscribe(
             [this](Speech* speech) { OnSpeech(speech, StartStop::Start); }),
         EventManager::OnStopSpeech_Alt.Subscribe(
             [this](Speech* speech) { OnSpeech(speech, StartStop::Stop); }));
}

void EventSpeechStart::OnSpeech(Speech* speech, StartStop mode) {
    if (startStop != mode || !speech) return;
    Char* speaker = speech->GetSpeakingCharacter();
    // A missing speaker is what marks a line as narration. A character's line with the Narrator
    // setting meets neither branch, so nothing runs.
    if (speaker && speakerType == SpeakerType::Character) {
        Run({EventValue::FromObject(ObjectOf(speaker))});
    } else if (!speaker && speakerType == SpeakerType::Narrator) {
        Run();
    }
}

std::vector<EventBase::ParameterReference> EventSpeechStart::GetParameterReferences() const {
    if (speakerType == SpeakerType::Narrator) return {};
    return {{ParameterType::GameObject, "Speaker"}};
}

std::vector<std::string> EventSpeechStart::EditorNames() const {
    // In the order of StartStop: index 0 is Start, index 1 is Stop.
    return {"Speech/Start", "Speech/Stop"};
}

std::string EventSpeechStart::EventName() const {
    return startStop == StartStop::Start ? "OnStartSpeech" : "OnStopSpeech";
}

std::string EventSpeechStart::ConditionHelp() const {
    return std::string("Whenever ") +
           (speakerType == SpeakerType::Narrator ? "narration " : "speech ") +
           Lower(engine::EnumName(startStop)) + ".";
}

}  // namespace QV

/*
 * Declares a hook set up by two independent choices, whose line it is and which moment of it, so
 * one class covers four cases. The choices are plain reflected fields, and both the filtering and
 * the texts shown to designers are worked out from them.
 */
#pragma once
// Runs when a speech line starts or stops: lines of characters, or narration.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Speech;

class EventSpeechStart : public EventBase {
public:
    enum class StartStop { Start = 0, Stop = 1 };
    enum class SpeakerType { Character = 0, Narrator = 1 };

    // With the defaults the hook answers to the start of a character's line.
    SpeakerType speakerType = SpeakerType::Character;
    StartStop startStop = StartStop::Start;

    EventSpeechStart();
    EventSpeechStart(int _id, std::string _label, ActionListAsset* _actionListAsset,
                     std::vector<int> _parameterIDs, SpeakerType _speakerType,
                     StartStop _startStop);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(speakerType);
        QV_FIELD(startStop);
    }

private:
    // The mode comes from the subscription that fired, not from the speech, and is compared with
    // startStop.
    void OnSpeech(Speech* speech, StartStop mode);
};
QV_ENUM_TABLE(EventSpeechStart::StartStop, {EventSpeechStart::StartStop::Start, "Start"},
              {EventSpeechStart::StartStop::Stop, "Stop"})
QV_ENUM_TABLE(EventSpeechStart::SpeakerType,
              {EventSpeechStart::SpeakerType::Character, "Character"},
              {EventSpeechStart::SpeakerType::Narrator, "Narrator"})

}  // namespace QV

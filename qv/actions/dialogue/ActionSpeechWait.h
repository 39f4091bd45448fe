/*
 * Declares a dialogue wait whose target is set in one of three ways: by a speaker, who may be the
 * player, by a line ID, or by neither when any speech counts. AssignValues takes the list's
 * parameters before Run does the waiting. The authored settings are reflected, while the speaker
 * used at run time is not.
 */
#pragma once
// Waits until a character, a line or any speech (background lines too) has stopped.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Char;

// A new method needs a row in the table below too, or it has no name there.
enum class SpeechWaitMethod { Speaker = 0, LineID = 1, AnySpeech = 2 };
QV_ENUM_TABLE(SpeechWaitMethod, {SpeechWaitMethod::Speaker, "Speaker"},
              {SpeechWaitMethod::LineID, "LineID"}, {SpeechWaitMethod::AnySpeech, "AnySpeech"})

class ActionSpeechWait : public Action {
public:
    SpeechWaitMethod speechWaitMethod = SpeechWaitMethod::Speaker;
    engine::Ref<Char> speaker;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    int lineID = 0;
    int lineIDParameterID = -1;

    engine::Ref<Char> runtimeSpeaker;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Wait for speech"; }
    std::string Description() const override {
        return "Waits until a particular character has stopped speaking.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    // Waiting leaves nothing behind, so a skipped list has no end state to bring about.
    void Skip() override {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(speechWaitMethod);
        QV_FIELD(speaker);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(lineID);
        QV_FIELD(lineIDParameterID);
    }

private:
    bool IsPlaying() const;
};

}  // namespace QV

#pragma once
// A character (or, without one, the narrator) speaks a line, and the action waits until the
// line has ended, unless it plays in the background. With the speech settings' separateLines,
// a text of several lines plays one line at a time, each with its own line ID.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class AnimEngine;
class Char;
class Dialog;
class LocalVariables;
class Speech;

class ActionSpeech : public Action, public ITranslatable {
public:
    engine::Ref<Char> speaker;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    std::string messageText;
    int messageParameterID = -1;
    int lineID = -1;
    // The line IDs of the second and later lines of a separated text.
    std::vector<int> multiLineIDs;
    bool isBackground = false;
    bool noAnimation = false;
    // What the speaker's animation engine plays with the line.
    engine::Ref<engine::AnimationClip> headClip;
    engine::Ref<engine::AnimationClip> mouthClip;
    bool play2DHeadAnim = false;
    std::string headClip2D;
    int headLayer = 0;
    bool play2DMouthAnim = false;
    std::string mouthClip2D;
    int mouthLayer = 0;
    // Seconds to wait after the line, on top of the speech settings' own.
    float waitTimeOffset = 0.0f;

    // Run state.
    engine::Ref<Char> runtimeSpeaker;
    // The line playing; compared with the hub's live lines, never followed once it has gone.
    Speech* speech = nullptr;
    int splitIndex = 0;
    bool splitDelay = false;
    bool stopAction = false;
    engine::Ref<LocalVariables> localVariables;
    bool runActionListInBackground = false;
    std::vector<ActionParameter> ownParameters;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Play speech"; }
    std::string Description() const override {
        return "Makes a Character talk, or – if no Character is specified – displays a "
               "message.Subtitles only appear if they are enabled from the Options menu.A "
               "'thinking' effect can be produced by opting to not play any animation.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    void Reset(ActionList* list) override;

    // Index 0 is the whole text; with separated lines, index i is line i.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(speaker);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(messageText);
        QV_FIELD(messageParameterID);
        QV_FIELD(lineID);
        QV_FIELD(multiLineIDs);
        QV_FIELD(isBackground);
        QV_FIELD(noAnimation);
        QV_FIELD(headClip);
        QV_FIELD(mouthClip);
        QV_FIELD(play2DHeadAnim);
        QV_FIELD(headClip2D);
        QV_FIELD(headLayer);
        QV_FIELD(play2DMouthAnim);
        QV_FIELD(mouthClip2D);
        QV_FIELD(mouthLayer);
        QV_FIELD(waitTimeOffset);
    }

private:
    // The lines of a separated text, untranslated; one entry when the text is not separated.
    std::vector<std::string> Parts() const;
    int PartLineID(int part) const;
    // The text of part splitIndex (the whole text when not separated), translated and with
    // its tokens replaced, and its line ID.
    std::string PartText(int& partLineID) const;
    std::string Prepare(const std::string& text, int textLineID) const;
    void StartSpeech();
    // The line this action started, while the hub still holds it.
    Speech* LiveSpeech() const;
    // The engine that plays the line's head and mouth choices: the speaker's, unless the line
    // plays without animation.
    AnimEngine* SpeakerEngine() const;
};

}  // namespace QV

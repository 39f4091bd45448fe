#pragma once
// The sample game's control steps, standing in for the actions that start arrow prompts and
// quick-time events until the action library has them: a prompt turned on and chosen by a
// named key, and a button-mash event waited on.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {
class ArrowPrompt;
}

namespace qvplay {

// Turns the prompt on and chooses its up arrow while the named button is held; the prompt
// refuses the choice until it has faded in.
class DemoArrowPrompt : public QV::Action {
public:
    engine::Ref<QV::ArrowPrompt> prompt;
    std::string chooseInput = "Up";

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(prompt);
        QV_FIELD(chooseInput);
    }

private:
    bool refusedOnce_ = false;
};

// Starts a button-mash event and waits for its outcome.
class DemoButtonMash : public QV::Action {
public:
    std::string inputName = "Mash";
    float duration = 2.0f;
    int targetPresses = 3;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(inputName);
        QV_FIELD(duration);
        QV_FIELD(targetPresses);
    }
};

}  // namespace qvplay

#pragma once
// The sample game's arrow-prompt step: no action kind turns a prompt on and chooses an
// arrow, so this one does it while a named key is held.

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

}  // namespace qvplay

#pragma once
// Switches the subtitle mode while the game runs: lines that wait for a click, or lines that
// end by themselves; cutscenes can turn click-skipping off and back on.

#include "engine/core/Behaviour.h"

namespace QV {

class SkipDialogueWithClickToggle : public engine::Behaviour {
public:
    bool skipDialogueOnClick = false;

    void toggleSkipDialogue();
    void skipDialogueOff();
    void skipDialogueOn();
    void skipDialogueOffForCutscene();
    void skipDialogueOnForCutscene();

    QV_MESSAGES(SkipDialogueWithClickToggle,
                QV_MESSAGE(SkipDialogueWithClickToggle, toggleSkipDialogue),
                QV_MESSAGE(SkipDialogueWithClickToggle, skipDialogueOff),
                QV_MESSAGE(SkipDialogueWithClickToggle, skipDialogueOn),
                QV_MESSAGE(SkipDialogueWithClickToggle, skipDialogueOffForCutscene),
                QV_MESSAGE(SkipDialogueWithClickToggle, skipDialogueOnForCutscene))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(skipDialogueOnClick);
    }
};

}  // namespace QV

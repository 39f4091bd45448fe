#pragma once
// A step for an outside cutscene-sequencer package that this build does not hold: authored
// lists keep and run it, and it ends at once without an effect.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionCutsceneSequencer : public Action {
public:
    bool disableCamera = false;
    int constantID = 0;
    int parameterID = -1;

    ActionCategory Category() const override { return ActionCategory::ThirdParty; }
    std::string Title() const override { return "Cutscene sequencer"; }
    std::string Description() const override {
        return "Runs a cutscene of an outside sequencer package (not part of this build).";
    }
    float Run() override { return 0.0f; }
    void Skip() override {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(disableCamera);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
    }
};

}  // namespace QV

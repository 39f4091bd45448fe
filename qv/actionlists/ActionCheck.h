/*
 * Routes an action two ways: CheckCondition answers yes or no, GetNextOutputIndex turns that into
 * a position in endings, and Upgrade fills endings from the flat fields when the list is still
 * empty.
 */
#pragma once
// Base of actions that test a condition and leave through a pass (0) or fail (1) output.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionCheck : public Action {
public:
    // Upgrade copies these defaults as well, so an untouched check continues on pass and stops on
    // fail.
    ResultAction resultActionTrue = ResultAction::Continue;
    int skipActionTrue = -1;
    engine::Ref<Action> skipActionTrueActual;
    engine::Ref<Cutscene> linkedCutsceneTrue;
    engine::Ref<ActionListAsset> linkedAssetTrue;
    ResultAction resultActionFail = ResultAction::Stop;
    int skipActionFail = -1;
    engine::Ref<Action> skipActionFailActual;
    engine::Ref<Cutscene> linkedCutsceneFail;
    engine::Ref<ActionListAsset> linkedAssetFail;

    int NumSockets() const override { return 2; }
    void Upgrade() override;
    // The condition is evaluated on each call, so a CheckCondition with side effects repeats them.
    int GetNextOutputIndex() override { return CheckCondition() ? 0 : 1; }
    // A subclass that does not override this leaves through output 1.
    virtual bool CheckCondition() { return false; }

    void SetOutputs(const ActionEnd& actionEndOnPass, const ActionEnd& actionEndOnFail);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(resultActionTrue);
        QV_FIELD(skipActionTrue);
        QV_FIELD(skipActionTrueActual);
        QV_FIELD(linkedCutsceneTrue);
        QV_FIELD(linkedAssetTrue);
        QV_FIELD(resultActionFail);
        QV_FIELD(skipActionFail);
        QV_FIELD(skipActionFailActual);
        QV_FIELD(linkedCutsceneFail);
        QV_FIELD(linkedAssetFail);
    }
};

}  // namespace QV

#pragma once
// True while a given list runs, or (checkSelfSkipping) exactly when its own list is being
// skipped. A check whose target is skippable, or of the own skipping, keeps no result, so a
// later skip asks afresh instead of replaying the output of the normal run.

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actionlists/ActionListType.h"

namespace QV {

class ActionCheckActionList : public ActionCheck {
public:
    ActionListSource listSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<ActionListAsset> actionListAsset;
    bool checkSelfSkipping = false;

    // Run state.
    engine::Ref<ActionList> runtimeActionList;
    engine::Ref<ActionListAsset> runtimeActionListAsset;
    bool isSkipping = false;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Check running"; }
    std::string Description() const override {
        return "Queries whether or not a supplied ActionList is currently running. By looping the "
               "If condition is not met field back onto itself, this will effectively “wait” "
               "until the supplied ActionList has completed before continuing.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override { isSkipping = true; }
    bool CheckCondition() override;
    void SetLastResult(int index) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(listSource);
        QV_FIELD(actionList);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(actionListAsset);
        QV_FIELD(checkSelfSkipping);
    }

private:
    bool IsTargetSkippable() const;
};

}  // namespace QV

#pragma once
// Ends a scene list, or the running copies of a list asset (one copy of an asset that runs
// several, unless killAllInstances).

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionListType.h"

namespace QV {

class ActionStopActionList : public Action {
public:
    ActionListSource listSource = ActionListSource::InScene;
    engine::Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;
    engine::Ref<ActionListAsset> invActionList;
    bool killAllInstances = false;

    // Run state.
    engine::Ref<ActionList> runtimeActionList;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Kill"; }
    std::string Description() const override {
        return "Instantly stops a scene or asset-based ActionList from running.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(listSource);
        QV_FIELD(actionList);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(invActionList);
        QV_FIELD(killAllInstances);
    }
};

}  // namespace QV

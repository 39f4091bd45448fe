#pragma once
// Joins branches: each arrival counts down the actions that lead into it, and only the last
// goes on; the others end their branch here. After going on it stands at 100, so that later
// arrivals in the same run end their branches too, until the list is reset.

#include "qv/actionlists/Action.h"

namespace QV {

class ActionWaitMultiple : public Action {
public:
    int triggersToWait = 0;

    ActionCategory Category() const override { return ActionCategory::ActionList; }
    std::string Title() const override { return "Wait for preceding"; }
    std::string Description() const override {
        return "This Action will only trigger its 'After running' command once all Actions that "
               "can run it have been run.";
    }

    void Reset(ActionList* list) override;
    float Run() override;
    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(triggersToWait);
    }
};

}  // namespace QV

#pragma once
// Waits a set number of seconds; a negative time waits one frame, none does not wait.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ActionPause : public Action {
public:
    int parameterID = -1;
    float timeToPause = 0.0f;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Wait"; }
    std::string Description() const override { return "Waits a set time before continuing."; }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(timeToPause);
    }
};

}  // namespace QV

#pragma once
// Branches on the type of an objective's state: output 0 when it has not started, else 1
// Active, 2 Complete, 3 Fail. It names its objective and player as the state check does.

#include <string>

#include "qv/actions/objective/ActionObjectiveCheck.h"

namespace QV {

class ActionObjectiveCheckType : public ActionObjectiveCheck {
public:
    ActionObjectiveCheckType() { numSockets = 4; }

    std::string Title() const override { return "Check state type"; }
    std::string Description() const override {
        return "Queries the current state type of an objective.";
    }

    int GetNextOutputIndex() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionObjectiveCheck);
    }
};

}  // namespace QV

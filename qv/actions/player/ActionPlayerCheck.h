/*
 * Declares a check on who is being controlled. The wanted ID is entered or comes from a parameter,
 * and AssignValues must run before CheckCondition for the parameter to count.
 */
#pragma once
// True when the active player has the given ID.

#include <string>

#include "qv/actionlists/ActionCheck.h"

namespace QV {

class ActionPlayerCheck : public ActionCheck {
public:
    // AssignValues writes its result back here, and CheckCondition reads it.
    int playerID = 0;
    int playerIDParameterID = -1;

    ActionCategory Category() const override { return ActionCategory::Player; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries which Player prefab is currently being controlled.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(playerID);
        QV_FIELD(playerIDParameterID);
    }
};

}  // namespace QV

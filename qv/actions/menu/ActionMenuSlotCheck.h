/*
 * Holds the two names that locate an element and the comparison to make on its slot count. The
 * names and the number can come from parameters, while the kind of comparison is fixed by the
 * author.
 */
#pragma once
// Compares the number of slots an element shows (a list's entries on show) with a value.

#include <string>

#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

class ActionMenuSlotCheck : public ActionCheck {
public:
    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;
    // With the default of 0 and EqualTo, the check passes for an element that has no slots; with 3
    // it needs exactly three.
    int numToCheck = 0;
    int numToCheckParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Check num slots"; }
    std::string Description() const override {
        return "Queries the number of slots on a given menu element.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(menuToCheck);
        QV_FIELD(menuToCheckParameterID);
        QV_FIELD(elementToCheck);
        QV_FIELD(elementToCheckParameterID);
        QV_FIELD(numToCheck);
        QV_FIELD(numToCheckParameterID);
        QV_FIELD(intCondition);
    }
};

}  // namespace QV

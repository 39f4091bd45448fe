/*
 * Holds the settings of a container condition and declares its two steps: AssignValues takes the
 * list's parameters and CheckCondition gives the yes or no answer. Reflect hands the settings to a
 * visitor, base class first.
 */
#pragma once
// Tests whether a container holds an item, or whether its count of it meets a condition.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

// A forward declaration is enough, as this header names the type only inside Ref.
class Container;

class ActionContainerCheck : public ActionCheck {
public:
    int invParameterID = -1;
    int invID = 0;
    int invNumber = 0;
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Container> container;
    bool doCount = false;
    int intValue = 1;
    IntCondition intCondition = IntCondition::EqualTo;

    // Run state, not a setting, so Reflect leaves it out.
    engine::Ref<Container> runtimeContainer;

    ActionCategory Category() const override { return ActionCategory::Container; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries the contents of a Container for a stored Item, and reacts accordingly.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    // A new setting must be listed here too, or visitors pass it by.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(invParameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
        QV_FIELD(useActive);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(container);
        QV_FIELD(doCount);
        QV_FIELD(intValue);
        QV_FIELD(intCondition);
    }
};

}  // namespace QV

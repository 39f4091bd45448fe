/*
 * Splits an input test into two steps: Run lets time pass and CheckCondition gives the answer. The
 * value of checkType decides which other settings count: a button uses inputName, an axis also
 * uses axisCondition and axisValue, and the two tap kinds use none of them.
 */
#pragma once
// Tests, one frame after it starts, whether a named button is held, an axis meets a
// condition, or the screen was just tapped or clicked once or twice.

#include <string>

#include "qv/actionlists/ActionCheck.h"
#include "qv/actions/ActionConditions.h"

namespace QV {

enum class InputCheckType { Button = 0, Axis = 1, SingleTapOrClick = 2, DoubleTapOrClick = 3 };
// A new kind needs an entry here and a case in CheckCondition, which otherwise answers false for
// it.
QV_ENUM_TABLE(InputCheckType, {InputCheckType::Button, "Button"}, {InputCheckType::Axis, "Axis"},
              {InputCheckType::SingleTapOrClick, "SingleTapOrClick"},
              {InputCheckType::DoubleTapOrClick, "DoubleTapOrClick"})

class ActionInputCheck : public ActionCheck {
public:
    InputCheckType checkType = InputCheckType::Button;
    std::string inputName;
    int parameterID = -1;
    IntCondition axisCondition = IntCondition::EqualTo;
    // With MoreThan and 0.0, an axis at 0.2 passes and one at rest on 0 does not.
    float axisValue = 0.0f;

    ActionCategory Category() const override { return ActionCategory::Input; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Queries whether or not the player is invoking a button or axis declared in the "
               "game's input settings.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override {
        inputName = AssignString(parameters, parameterID, inputName);
    }
    float Run() override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(checkType);
        QV_FIELD(inputName);
        QV_FIELD(parameterID);
        QV_FIELD(axisCondition);
        QV_FIELD(axisValue);
    }

private:
    bool CheckAxis(float value) const;
};

}  // namespace QV

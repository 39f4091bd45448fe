/*
 * Waits once, then answers a question about the player's input. Run handles only the wait, using
 * isRunning to tell its first call from its second, and CheckCondition reads the input at the
 * moment it is called.
 */
#include "qv/actions/input/ActionInputCheck.h"

#include "engine/math/Mathf.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"

namespace QV {

float ActionInputCheck::Run() {
    // The input of the frame the action starts in is read in the next one.
    if (!isRunning) {
        isRunning = true;
        return defaultPauseTime / 6.0f;
    }
    // Cleared so that the next use of this action waits again.
    isRunning = false;
    return 0.0f;
}

bool ActionInputCheck::CheckCondition() {
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return false;
    switch (checkType) {
        case InputCheckType::Button:
            return !inputName.empty() && input->InputGetButton(inputName);
        case InputCheckType::Axis:
            // An empty name gives false whatever the condition, even NotEqualTo.
            return !inputName.empty() && CheckAxis(input->InputGetAxis(inputName));
        case InputCheckType::SingleTapOrClick:
            return input->ClickedRecently(false);
        case InputCheckType::DoubleTapOrClick:
            return input->ClickedRecently(true);
    }
    return false;
}

bool ActionInputCheck::CheckAxis(float value) const {
    switch (axisCondition) {
        case IntCondition::EqualTo:
            // Axis values are floats, so equality allows for rounding; NotEqualTo is its exact
            // opposite.
            return engine::Mathf::Approximately(value, axisValue);
        case IntCondition::NotEqualTo:
            return !engine::Mathf::Approximately(value, axisValue);
        case IntCondition::LessThan:
            return value < axisValue;
        case IntCondition::MoreThan:
            return value > axisValue;
    }
    return false;
}

}  // namespace QV

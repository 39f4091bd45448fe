/*
 * Applies every setting of the action in a single call and returns 0, so the list does not wait.
 * The movement method goes first, then the StateHandler systems, then saving and keyboard control
 * of menus. Each manager is tested for null by itself, so a missing one skips just the settings
 * that need it.
 */
#include "qv/actions/engine/ActionSystemLock.h"

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// The setter is passed as a member pointer, so one helper serves all nine StateHandler locks.
// NoChange returns before the call and leaves the system as it was.
void Apply(LockType lock, StateHandler* stateHandler, void (StateHandler::*setSystem)(bool)) {
    if (lock == LockType::NoChange) return;
    (stateHandler->*setSystem)(lock == LockType::Enabled);
}

}  // namespace

float ActionSystemLock::Run() {
    SettingsManager* settings = KickStarter::settingsManager();
    PlayerInput* input = KickStarter::playerInput();
    if (changeMovementMethod) {
        // The cursor lock follows the new method; the change is not saved.
        if (input) input->InitialiseCursorLock(newMovementMethod);
        if (settings) settings->movementMethod = newMovementMethod;
    }

    if (StateHandler* state = KickStarter::stateHandler()) {
        Apply(cursorLock, state, &StateHandler::SetCursorSystem);
        Apply(inputLock, state, &StateHandler::SetInputSystem);
        Apply(interactionLock, state, &StateHandler::SetInteractionSystem);
        Apply(draggableLock, state, &StateHandler::SetDraggableSystem);
        Apply(menuLock, state, &StateHandler::SetMenuSystem);
        Apply(movementLock, state, &StateHandler::SetMovementSystem);
        Apply(cameraLock, state, &StateHandler::SetCameraSystem);
        Apply(triggerLock, state, &StateHandler::SetTriggerSystem);
        Apply(playerLock, state, &StateHandler::SetPlayerSystem);
    }
    PlayerMenus* menus = KickStarter::playerMenus();
    // lockSave has the opposite sense to the setters above: Disabled stores true and Enabled
    // stores false.
    if (menus && saveLock != LockType::NoChange) menus->lockSave = saveLock == LockType::Disabled;
    // Touch screens have no keyboard to steer menus with.
    if (settings && settings->inputMethod != InputMethod::TouchScreen && input &&
        keyboardGameplayMenusLock != LockType::NoChange) {
        input->canKeyboardControlMenusDuringGameplay =
            keyboardGameplayMenusLock == LockType::Enabled;
    }
    return 0.0f;
}

}  // namespace QV

/*
 * Declares an action made of independent switches, one per system, plus an optional movement
 * method. Each switch has three states, so one action can turn some systems on, turn others off
 * and leave the rest alone. Run applies them all at once and holds no run state of its own.
 */
#pragma once
// Switches whole systems of the framework on and off, and can change the movement method for
// this run (the change is not saved).

#include <string>

#include "engine/core/Reflect.h"
#include "qv/actionlists/Action.h"
#include "qv/core/SettingsTypes.h"

namespace QV {

// The value names the wanted state of the system, not of a lock: Enabled switches the system on.
// The switches of ActionSystemLock start as NoChange, so a new action alters nothing until it is
// set up.
enum class LockType { Enabled = 0, Disabled = 1, NoChange = 2 };
QV_ENUM_TABLE(LockType, {LockType::Enabled, "Enabled"}, {LockType::Disabled, "Disabled"},
              {LockType::NoChange, "NoChange"})

class ActionSystemLock : public Action {
public:
    bool changeMovementMethod = false;
    // Run reads this only when changeMovementMethod is true.
    MovementMethod newMovementMethod = MovementMethod::PointAndClick;
    LockType cursorLock = LockType::NoChange;
    LockType inputLock = LockType::NoChange;
    LockType interactionLock = LockType::NoChange;
    LockType draggableLock = LockType::NoChange;
    LockType menuLock = LockType::NoChange;
    LockType movementLock = LockType::NoChange;
    LockType cameraLock = LockType::NoChange;
    LockType triggerLock = LockType::NoChange;
    LockType playerLock = LockType::NoChange;
    LockType saveLock = LockType::NoChange;
    // Has no effect while the input method is TouchScreen.
    LockType keyboardGameplayMenusLock = LockType::NoChange;

    ActionCategory Category() const override { return ActionCategory::Engine; }
    std::string Title() const override { return "Manage systems"; }
    std::string Description() const override {
        return "Enables and disables individual systems within Quelvane, such as Interactions. "
               "Can also be used to change the 'Movement method', as set in the Settings "
               "Manager, but note that this change will not be recorded in save games.";
    }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(changeMovementMethod);
        QV_FIELD(newMovementMethod);
        QV_FIELD(cursorLock);
        QV_FIELD(inputLock);
        QV_FIELD(interactionLock);
        QV_FIELD(draggableLock);
        QV_FIELD(menuLock);
        QV_FIELD(movementLock);
        QV_FIELD(cameraLock);
        QV_FIELD(triggerLock);
        QV_FIELD(playerLock);
        QV_FIELD(saveLock);
        QV_FIELD(keyboardGameplayMenusLock);
    }
};

}  // namespace QV

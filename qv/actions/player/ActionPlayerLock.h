/*
 * Holds the choices for restricting or freeing the player. NoChange is the default throughout, so
 * an action with no settings alters no lock flag, although Run can still end a path the player is
 * on.
 */
#pragma once
// Sets the active player's control locks: directions, jumping, free aim, the cursor, running,
// gravity, hotspot head turning, and a path the player is held to.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/engine/ActionSystemLock.h"
#include "qv/characters/CharEnums.h"

namespace QV {

class Paths;
class Player;

class ActionPlayerLock : public Action {
public:
    // Disabled locks the direction and Enabled frees it. Under point and click, drag or
    // straight-to-cursor movement this value is copied over the other three directions.
    LockType doUpLock = LockType::NoChange;
    LockType doDownLock = LockType::NoChange;
    LockType doLeftLock = LockType::NoChange;
    LockType doRightLock = LockType::NoChange;
    // Ignored under point and click.
    LockType doJumpLock = LockType::NoChange;
    // Applied only while the settings report first person.
    LockType freeAimLock = LockType::NoChange;
    // Enabled turns the in-game cursor state on, Disabled turns it off.
    LockType cursorState = LockType::NoChange;
    LockType doGravityLock = LockType::NoChange;
    LockType doHotspotHeadTurnLock = LockType::NoChange;
    // Also sets the gait of a player whose pathfinding is allowed to continue.
    PlayerMoveLock doRunLock = PlayerMoveLock::NoChange;
    // When set, the player is locked to it from its start; when empty, Run may end the path the
    // player is on.
    engine::Ref<Paths> movePath;
    bool lockedPathCanReverse = false;

    ActionCategory Category() const override { return ActionCategory::Player; }
    std::string Title() const override { return "Constrain"; }
    std::string Description() const override {
        return "Locks and unlocks various aspects of Player control. When using Direct or First "
               "Person control, can also be used to specify a Path object to restrict movement "
               "to.";
    }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(doUpLock);
        QV_FIELD(doDownLock);
        QV_FIELD(doLeftLock);
        QV_FIELD(doRightLock);
        QV_FIELD(doJumpLock);
        QV_FIELD(freeAimLock);
        QV_FIELD(cursorState);
        QV_FIELD(doGravityLock);
        QV_FIELD(doHotspotHeadTurnLock);
        QV_FIELD(doRunLock);
        QV_FIELD(movePath);
        QV_FIELD(lockedPathCanReverse);
    }

private:
    void ApplyPath(Player& player, bool singleLock) const;
};

}  // namespace QV

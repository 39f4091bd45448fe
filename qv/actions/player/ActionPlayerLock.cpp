/*
 * Applies a set of control restrictions to the active player in one call. Each lock is a three-way
 * choice, so an untouched setting leaves the player's present flag alone. The movement method
 * decides which locks are relevant and whether the four directions act as one, and ApplyPath then
 * uses those settled directions to decide what becomes of the player's path.
 */
#include "qv/actions/player/ActionPlayerLock.h"

#include "qv/characters/Paths.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Enabled frees what the lock holds, Disabled holds it.
void Apply(LockType lock, bool& locked) {
    if (lock != LockType::NoChange) locked = lock == LockType::Disabled;
}

}  // namespace

// A given path takes over at once. Without one, a path the player already has is either left
// running or ended, depending on the direction locks.
void ActionPlayerLock::ApplyPath(Player& player, bool singleLock) const {
    if (Paths* path = movePath.get()) {
        player.SetLockedPath(path, lockedPathCanReverse, PathSnapping::SnapToStart, 0);
        player.SetMoveDirectionAsForward();
        return;
    }
    if (!player.GetPath()) return;
    const bool directionsUnchanged =
        doUpLock == LockType::NoChange && doDownLock == LockType::NoChange &&
        doLeftLock == LockType::NoChange && doRightLock == LockType::NoChange;
    // A pathfinding player keeps walking if no direction lock was touched or one lock stands for
    // all, and only the gait is adjusted. Under direct control, setting just doUpLock to Disabled
    // makes directionsUnchanged false, so the path ends.
    if (player.IsPathfinding() && (directionsUnchanged || singleLock)) {
        if (doRunLock == PlayerMoveLock::AlwaysWalk) player.isRunning = false;
        if (doRunLock == PlayerMoveLock::AlwaysRun) player.isRunning = true;
    } else {
        player.EndPath();
    }
}

float ActionPlayerLock::Run() {
    Player* player = KickStarter::player();
    if (!player) {
        LogWarning("No Player found!");
        return 0.0f;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings the method counts as point and click, which also means a single direction
    // lock and no change to jumping.
    const MovementMethod method =
        settings ? settings->movementMethod : MovementMethod::PointAndClick;
    // Movement by clicks knows no directions: one lock holds them all.
    const bool singleLock = method == MovementMethod::PointAndClick ||
                            method == MovementMethod::Drag ||
                            method == MovementMethod::StraightToCursor;
    // This overwrites the action's own fields, and must happen before the locks are applied and
    // before ApplyPath compares them.
    if (singleLock) doDownLock = doLeftLock = doRightLock = doUpLock;
    Apply(doUpLock, player->upMovementLocked);
    Apply(doDownLock, player->downMovementLocked);
    Apply(doLeftLock, player->leftMovementLocked);
    Apply(doRightLock, player->rightMovementLocked);

    if (method != MovementMethod::PointAndClick) Apply(doJumpLock, player->jumpingLocked);
    if (settings && settings->IsInFirstPerson()) Apply(freeAimLock, player->freeAimLocked);
    PlayerInput* input = KickStarter::playerInput();
    if (input && cursorState != LockType::NoChange) {
        input->SetInGameCursorState(cursorState == LockType::Enabled);
    }
    if (doRunLock != PlayerMoveLock::NoChange) player->runningLocked = doRunLock;
    ApplyPath(*player, singleLock);
    if (doGravityLock != LockType::NoChange) {
        // The sense is that of the other locks: Disabled switches gravity off for the player,
        // Enabled brings it back.
        player->ignoreGravity = doGravityLock == LockType::Disabled;
    }
    // Head turning is left as it is when the camera perspective is 2D.
    if (SceneSettings::CameraPerspective() != CameraPerspective::TwoD) {
        Apply(doHotspotHeadTurnLock, player->lockHotspotHeadTurning);
    }
    return 0.0f;
}

}  // namespace QV

// The character's speed and its path following.

#include "qv/characters/Char.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/CharHelpers.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/FacialAnimationIntegration.h"
#include "qv/speech/LipSyncKitIntegration.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

using engine::Vector3;
using engine::VectorMath;

using namespace CharHelpers;

// ---- Speed ----

void Char::SpeedUpdate() {
    // An animation shot drives the character, so the speed only eases towards its target and
    // charState is not changed here.
    if (activeCharacterAnimationShot) {
        moveSpeed = moveSpeedLerp.Update(moveSpeed, GetTargetSpeed(), acceleration);
        return;
    }
    switch (charState) {
        case CharState::Idle:
            if (moveSpeed > 0.0f) {
                lastDist = kInfinity;
                moveSpeed = 0.0f;
            }
            isExactLerping = false;
            break;
        case CharState::Move:
            // Resetting the last distance on each moving update means that the first braking step
            // counts as getting closer, so AccurateAcc doesn't take it for an overshoot.
            lastDist = kInfinity;
            Accelerate();
            break;
        case CharState::Custom:
        case CharState::Decelerate:
            // Custom brakes as well, but Decelerate leaves its state alone when the speed runs
            // out.
            Decelerate();
            break;
    }
}

void Char::Accelerate() {
    // Only the approach to a node where the character stops is slowed by distance; at nodes it
    // passes through, it keeps its full speed.
    if (AccurateDestination() && WillStopAtNextNode()) {
        AccurateAcc(GetTargetSpeed(), false);
    } else {
        EaseSpeedTo(GetTargetSpeed());
    }
}

void Char::EaseSpeedTo(float targetSpeed) {
    moveSpeed = moveSpeedLerp.Update(moveSpeed, targetSpeed, acceleration);
}

void Char::Decelerate() {
    if (animEngine && animEngine->turningStyle == TurningStyle::Linear) {
        moveSpeed = moveSpeedLerp.Update(moveSpeed, 0.0f, GetDeceleration() * 3.0f);
    } else if (AccurateDestination() && !CanBeDirectControlled() &&
               charState == CharState::Decelerate) {
        // The current speed is passed as the one to scale, so braking can only work down from it.
        AccurateAcc(moveSpeed, true);
    } else {
        // Putting the default back makes AccurateDestination false from here on, so the rest of
        // the stop is plain braking until a new path sets a destination.
        exactDestination = defaultExactDestination;
        moveSpeed = moveSpeedLerp.Update(moveSpeed, 0.0f, GetDeceleration());
    }
    if (moveSpeed <= 0.0f) {
        moveSpeed = 0.0f;
        if (charState != CharState::Custom) charState = CharState::Idle;
    }
}

bool Char::AccurateDestination() const {
    // Precise stopping needs the framework to move the body itself, the setting switched on with
    // an accuracy of at least 1, and a real destination. defaultExactDestination marks that there
    // is none.
    if (retroPathfinding || motionControl != MotionControl::Automatic) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->experimentalAccuracy || settings->destinationAccuracy < 1.0f)
        return false;
    if (IsPlayer() && settings->movementMethod == MovementMethod::StraightToCursor) return false;
    return SqrDistance(exactDestination, defaultExactDestination) >= 1e-10f;
}

// Slows the character in proportion to the distance left and, with canStop, brings it exactly onto
// the destination. Accelerate calls it without canStop, so arriving and ending the move is left to
// the braking phase.
void Char::AccurateAcc(float speed, bool canStop) {
    if (IsTurningBeforeWalking()) return;
    const float runFactor = isRunning ? RunFactor() : 1.0f;
    const float dec = GetDeceleration();
    const Vector3 destination = GetSmartPosition(exactDestination);
    const float dist = glm::length(destination - Transform()->position());
    // Exactly zero is required here. Getting that close is the work of the position easing below,
    // which runs on successive updates.
    if (dist == 0.0f && canStop) {
        charState = CharState::Idle;
        Transform()->position(destination);
        moveSpeed = 0.0f;
        isExactLerping = false;
        exactDestination = defaultExactDestination;
        return;
    }
    // The distance at which slowing starts: a deceleration of 6 gives 0.5 for walking and 1 for
    // running at a run factor of 2. Without deceleration it is 0, and the division by it below is
    // then not reached, as no distance is below 0.
    const float threshold = dec > 0.0f ? runFactor * 3.0f / dec : 0.0f;
    // In the last quarter of that distance, or once the distance has grown because the character
    // went past, the position itself is eased onto the destination.
    if (canStop && (dist < threshold * 0.25f || dist > lastDist)) {
        isExactLerping = true;
        Transform()->position(exactPositionLerp.Update(Transform()->position(), destination, dec));
    } else {
        isExactLerping = false;
    }
    if (dist < lastDist) {
        float factor = 1.0f;
        if (dist < threshold) {
            // At 0.4 from the destination with a threshold of 1, the target speed is 40 percent.
            // Running ends here, which also shortens the threshold on the next call.
            factor = dist / threshold;
            isRunning = false;
        }
        moveSpeed = moveSpeedLerp.Update(moveSpeed, factor * speed, canStop ? dec : acceleration);
    }
    if (canStop) {
        // Taken after the easing above may have moved the character, so it is the remaining way
        // from where it stands now.
        moveDirection = destination - Transform()->position();
        lastDist = dist;
    }
}

void Char::Halt(bool stopTurning) {
    // Remembered before the fields are reset, as ResumeLastPath needs the node reached. The
    // character's own route is left out, since it is rebuilt for each move.
    if (activePath && activePath != ownPath) SetLastPath(activePath.get(), targetNode, prevNode);
    activePath = nullptr;
    targetNode = 0;
    moveSpeed = 0.0f;
    if (stopTurning) StopTurning();
    exactDestination = defaultExactDestination;
    // Custom is kept, so halting doesn't cut off a custom animation.
    if (charState == CharState::Move || charState == CharState::Decelerate)
        charState = CharState::Idle;
}

void Char::StartDecelerating() {
    // Retro movement has no braking phase: it stops within this call. Otherwise only a moving
    // character changes state, and SpeedUpdate brings the speed down afterwards.
    if (retroPathfinding) {
        moveSpeed = 0.0f;
        exactDestination = defaultExactDestination;
        if (charState == CharState::Move || charState == CharState::Decelerate)
            charState = CharState::Idle;
    } else if (charState == CharState::Move) {
        charState = CharState::Decelerate;
    }
}

// ---- Path following ----

void Char::MoveToPoint(const Vector3& point, bool run, bool usePathfinding) {
    MoveToPoint(point, run, usePathfinding, false);
}

// With usePathfinding the route comes from the navigation engine, or is the single point if there
// is none. keepPath is for recalculation, where finding no route must not end the current one.
void Char::MoveToPoint(const Vector3& point, bool run, bool usePathfinding, bool keepPath) {
    if (!Finite(point)) {
        QVDebug::LogWarning(
            "Cannot move " + gameObject()->name + " to a point that is not a number.",
            gameObject());
        return;
    }
    NavigationManager* manager = KickStarter::navigationManager();
    if (manager && usePathfinding) {
        std::vector<Vector3> points =
            manager->navigationEngine
                ? manager->navigationEngine->GetPointsArray(Transform()->position(), point, this)
                : std::vector<Vector3>{point};
        // Somewhere unreachable: stand still rather than walk on to the old destination; a
        // recalculation keeps the route it has.
        if (points.empty() && !keepPath) {
            EndPath();
            return;
        }
        // An empty list can get here only with keepPath, and MoveAlongPoints returns at once for
        // it, so the old route remains.
        MoveAlongPoints(points, run, true);
        return;
    }
    // A straight line to the point, which the false excludes from later recalculation.
    MoveAlongPoints({point}, run, false);
}

void Char::MoveAlongPoints(const std::vector<Vector3>& pointData, bool run, bool allowPathfinding) {
    if (pointData.empty()) return;
    if (!ownPath) {
        QVDebug::LogWarning(gameObject()->name + " cannot pathfind without a Paths component",
                            gameObject());
        return;
    }
    // All points are checked before ownPath is rebuilt, so a bad list leaves the route in use
    // unchanged.
    for (const Vector3& p : pointData) {
        if (!Finite(p)) {
            QVDebug::LogWarning(
                "Cannot move " + gameObject()->name + " along a point that is not a number.",
                gameObject());
            return;
        }
    }
    ownPath->BuildNavPath(pointData);
    // A route to where the character stands leaves nothing to walk; an own route it was
    // walking now names no node, so it ends.
    if (ownPath->nodes.size() == 1 &&
        SqrDistance(ownPath->nodes[0], Transform()->position()) < 1e-10f) {
        if (activePath == ownPath) EndPath();
        return;
    }
    SetPath(ownPath.get(), run ? PathSpeed::Run : PathSpeed::Walk);
    // Must follow SetPath, which resets the timer to 0. Above 0 it counts down to a recalculation,
    // 0 means none is due, and -1 marks a route that may not be recalculated.
    pathfindUpdateTime = allowPathfinding ? std::max(0.0f, PathfindUpdateFrequency()) : -1.0f;
}

void Char::SetPath(Paths* path, PathSpeed speed) {
    if (!path) return;
    if (path->nodes.size() == 1 && SqrDistance(path->nodes[0], Transform()->position()) < 1e-10f)
        return;
    // On its own route the character heads for node 1 first; on any other path it begins with node
    // 0.
    SetPath(path, speed, path == ownPath.get() ? 1 : 0, 0);
}

void Char::SetPath(Paths* path) {
    if (!path) return;
    int first = path == ownPath.get() ? 1 : 0;
    if (path->pathType == QV_PathType::ReverseOnly)
        first = static_cast<int>(path->nodes.size()) - 1;
    // Covers the empty reverse path, where size minus one gives -1. With four nodes the start is
    // 3.
    if (path->nodes.empty()) first = 0;
    SetPath(path, path->pathSpeed, first, 0);
}

void Char::SetPath(Paths* path, int targetNode_, int prevNode_) {
    if (!path) return;
    SetPath(path, path->pathSpeed, targetNode_, prevNode_);
}

void Char::SetPath(Paths* path, int targetNode_, int prevNode_, bool affectY) {
    if (!path) return;
    // Written to the path itself, so it stays in force after this move and for other characters on
    // the same path.
    path->affectY = affectY;
    SetPath(path, path->pathSpeed, targetNode_, prevNode_);
}

// The other overloads end up here. It replaces the active path and its nodes, but doesn't start
// the movement state itself.
void Char::SetPath(Paths* path, PathSpeed speed, int targetNode_, int prevNode_) {
    if (!path) return;
    // A path without nodes could not be steered along, yet would keep the character walking.
    if (path->nodes.empty()) {
        QVDebug::LogWarning(
            "Cannot follow the path " + path->gameObject()->name + " because it has no nodes.",
            gameObject());
        return;
    }
    // Setting the path already being followed keeps its pause and the list it waits for; a
    // different path must not inherit them.
    if (path != activePath.get()) {
        pausePath = false;
        nodeActionList = nullptr;
    }
    activePath = path;
    targetNode = targetNode_;
    prevNode = prevNode_;
    if (path->pathType == QV_PathType::ReverseOnly) {
        // A reversed path finishes at the path object's own position instead of at the last node.
        exactDestination = path->transform()->position();
    } else if (!path->nodes.empty()) {
        exactDestination = path->nodes.back();
    }
    // Has to come after activePath and targetNode are set, because CanTurnBeforeMoving reads both.
    if (CanTurnBeforeMoving()) TurnBeforeWalking();
    isRunning = speed == PathSpeed::Run;
    if (charState == CharState::Custom) charState = CharState::Idle;
    pathfindUpdateTime = 0.0f;
    EventManager::Call_OnCharacterSetPath(this, path);
}

void Char::EndPath(Paths* path, bool stopTurning) {
    // Naming a path ends it only if it is the active one, so a late call for an old path does no
    // harm to a new one. Null ends whichever is active.
    if (path && path != activePath.get()) return;
    if (stopTurning) StopTurning();
    if (Paths* ended = activePath.get()) {
        // Raised while the path still has its nodes, as the own route is emptied just below.
        EventManager::Call_OnCharacterEndPath(this, ended);
        if (ended == ownPath.get()) {
            ended->nodes.clear();
        } else {
            SetLastPath(ended, targetNode, prevNode);
        }
    }
    activePath = nullptr;
    targetNode = 0;
    pathfindUpdateTime = 0.0f;
    if (charState == CharState::Move) {
        if (retroPathfinding) {
            // activePath is already null by now, so Halt doesn't overwrite the last path stored
            // above.
            Halt(true);
        } else {
            charState = CharState::Decelerate;
        }
    }
}

void Char::ResumeLastPath() {
    if (lastPathActivePath) SetPath(lastPathActivePath.get(), lastPathTargetNode, lastPathPrevNode);
}

void Char::SetLastPath(Paths* path, int target, int previous) {
    lastPathActivePath = path;
    lastPathTargetNode = target;
    lastPathPrevNode = previous;
}

void Char::ReverseDirection() {
    std::swap(targetNode, prevNode);
}

bool Char::IsPathfinding() const {
    return activePath && activePath == ownPath;
}

bool Char::WillStopAtNextNode() const {
    return activePath && activePath->WillStopAtNextNode(targetNode);
}

Vector3 Char::GetTargetPosition(bool getLastNode) const {
    // Falls back to the character's own position when there is no path or the node index is out of
    // range, so a caller then sees no distance left to go.
    if (activePath && !activePath->nodes.empty()) {
        if (getLastNode) return activePath->nodes.back();
        if (targetNode >= 0 && targetNode < static_cast<int>(activePath->nodes.size())) {
            return activePath->nodes[static_cast<size_t>(targetNode)];
        }
    }
    return Transform()->position();
}

// Advances the path by one update: wait out a pause, refresh the route if due, steer to the target
// node and, on arrival, run its command, pause or go on. Steps that can change the path are
// followed by a fresh look at activePath.
void Char::PathUpdate() {
    Paths* path = activePath.get();
    if (!path || path->nodes.empty()) return;

    if (pausePath) {
        // A list decides over the clock: the pause lasts until it has finished running. Without an
        // action list manager it counts as finished.
        if (nodeActionList) {
            const ActionListManager* lists = KickStarter::actionListManager();
            if (!(lists && lists->IsListRunning(nodeActionList.get()))) SetNextNodes(true);
        } else if (engine::Time::time() > pausePathTime) {
            SetNextNodes(true);
        }
        return;
    }

    // Setters accept any index, so the range is checked here before the node is read.
    if (targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) {
        QVDebug::LogWarning(
            "Invalid node target - cannot update pathfinding on " + gameObject()->name,
            gameObject());
        return;
    }

    // Only counts outside a pause, since the paused branch has returned already.
    if (pathfindUpdateTime > 0.0f) {
        pathfindUpdateTime -= engine::Time::deltaTime();
        if (pathfindUpdateTime <= 0.0f) {
            pathfindUpdateTime = 0.0f;
            RecalculateActivePathfind();
            if (!activePath) return;
            // The recalculation may have ended the route or rebuilt it with fewer nodes, so both
            // the pointer and the index are checked again.
            path = activePath.get();
            if (targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) return;
        }
    }

    const SettingsManager* settings = KickStarter::settingsManager();
    const Vector3 d = path->nodes[static_cast<size_t>(targetNode)] - Transform()->position();
    const Vector3 flat = Flatten3D(d);
    const float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
    const bool native2D = SceneSettings::IsNative2D();
    float distSqr = 0.0f;
    if (native2D) {
        distSqr = d.x * d.x + d.y * d.y;
        // Close to the node the character heads straight for it even with
        // alwaysPathfindInSpriteDirection. Moving only along its facing could carry it past the
        // node again and again.
        if (distSqr <= threshold * threshold ||
            !(settings && settings->alwaysPathfindInSpriteDirection)) {
            SetMoveDirection(Vector3(d.x, d.y, 0.0f));
            // Facing is kept in the ground plane, so the screen's y goes into z.
            SetLookDirection(Vector3(d.x, 0.0f, d.y));
        } else {
            SetLookDirection(Vector3(d.x, 0.0f, d.y));
            SetMoveDirectionAsForward();
        }
    } else {
        distSqr = VectorMath::SqrMagnitude(d);
        if (!path->affectY) {
            SetLookDirection(flat);
            SetMoveDirectionAsForward();
        } else {
            SetMoveDirection(d);
            SetLookDirection(flat);
        }
    }

    // Both sides are squared, which spares a square root: with a threshold of 2, a squared
    // distance of 3 is near enough to drop to a walk. Nodes that are only passed through don't end
    // the run.
    if (isRunning && distSqr > 0.0f && distSqr < runDistanceThreshold * runDistanceThreshold &&
        WillStopAtNextNode()) {
        isRunning = false;
    }

    // Compared with squared distances. Retro movement must come within 0.01 units, while the usual
    // 0.1 threshold gives a limit of 0.01 here.
    const float limit = retroPathfinding ? 0.0001f : threshold * threshold;
    bool arrived = false;
    if (native2D || path->affectY) {
        arrived = distSqr < limit;
    } else {
        // Height is ignored when the path doesn't affect it, as a node floating above the ground
        // could otherwise never be reached.
        arrived = VectorMath::SqrMagnitude(flat) < limit;
    }
    if (!arrived) return;

    EventManager::Call_OnCharacterReachNode(this, path, targetNode);
    // The command list may be shorter than the node list; nodes beyond its end simply have no
    // command.
    if (targetNode < static_cast<int>(path->nodeCommands.size())) {
        NodeCommand& command = path->nodeCommands[static_cast<size_t>(targetNode)];
        // Only the reference that fits the path's command source counts, so a leftover of the
        // other kind is ignored.
        const bool hasList =
            (path->commandSource == ActionListSource::InScene && command.cutscene) ||
            (path->commandSource == ActionListSource::AssetFile && command.actionListAsset);
        if (hasList) {
            command.SetParameter(path->commandSource, gameObject());
            // Handing over the parameter may have ended the path, in which case nothing is left to
            // pause or advance.
            if (!activePath) return;
            if (command.pausesCharacter) {
                if (path->commandSource == ActionListSource::InScene) {
                    PausePath(path->nodePause, command.cutscene.get());
                } else {
                    PausePath(path->nodePause, command.actionListAsset.get());
                }
                return;
            }
        }
    }
    if (path->nodePause > 0.0f) {
        PausePath(path->nodePause);
    } else {
        // No pause here, so the character goes on without stopping to turn first; the paused
        // branch above passes true instead.
        SetNextNodes(false);
    }
}

// Moves on to the next node, clearing what belonged to the old one. It loops only so that a jump
// back to the start can go straight on to the node after it.
void Char::SetNextNodes(bool turnFirst) {
    while (true) {
        lastDist = kInfinity;
        pausePath = false;
        nodeActionList = nullptr;
        lockedEndIndex = -1;
        Paths* path = activePath.get();
        if (!path) return;
        const StateHandler* handler = KickStarter::stateHandler();
        // IsActivePlayer has to be tested before the cast, which is valid only for a Player. The
        // lock counts only during gameplay, so a cutscene can take the character beyond it.
        const bool locked = IsActivePlayer() && handler && handler->IsInGameplay() &&
                            static_cast<const Player*>(this)->IsLockedToPath();
        const int oldTarget = targetNode;
        targetNode = path->GetNextNode(oldTarget, prevNode, locked, lockedPathType);
        // Stored only after GetNextNode has used the old pair. If the character came from node 1
        // to node 2 and the answer is 3, the pair becomes target 3 and previous 2.
        prevNode = oldTarget;
        if (targetNode == -1) {
            if (locked) {
                // At the end of a locked path the player stays on it: the node is kept as the
                // target and lockedEndIndex records that this is an end.
                lockedEndIndex = targetNode = oldTarget;
            } else {
                EndPath();
            }
            return;
        }
        if (targetNode == 0 && path->pathType == QV_PathType::Loop && path->teleportToStart) {
            Teleport(path->transform()->position());
            // Turned instantly, so the character arrives facing along the first stretch; turning
            // before walking is switched off for the same reason.
            if (path->nodes.size() >= 2) SetLookDirection(path->nodes[1] - path->nodes[0], true);
            turnFirst = false;
            continue;
        }
        if (turnFirst && turnBeforeWalking) TurnBeforeWalking();
        return;
    }
}

bool Char::CanTurnBeforeMoving() const {
    // Turning first is for the opening leg of the character's own route, so later nodes and set
    // paths are excluded.
    if (!turnBeforeWalking || !activePath || activePath != ownPath || targetNode >= 2) return false;
    if (!ownPath || ownPath->nodes.size() <= 1) return false;
    // With timed recalculation a moving character gets a new route again and again, and would stop
    // to turn at each one.
    return !(charState == CharState::Move && PathfindUpdateFrequency() > 0.0f);
}

void Char::PausePath(float delay, Cutscene* cutscene) {
    StartDecelerating();
    pausePath = true;
    if (delay > 0.0f) {
        // The extra second keeps PathUpdate from going on before the routine has started the list.
        // With a delay of 2 at time 10 the limit is 13, while the routine wakes at about 12 and
        // takes over.
        pausePathTime = engine::Time::time() + delay + 1.0f;
        StartRoutine(RunNodeListCo(delay, engine::Ref<Cutscene>(cutscene), nullptr));
    } else if (cutscene) {
        cutscene->Interact();
        nodeActionList = cutscene;
    }
}

void Char::PausePath(float delay, ActionListAsset* actionListAsset) {
    StartDecelerating();
    pausePath = true;
    if (delay > 0.0f) {
        pausePathTime = engine::Time::time() + delay + 1.0f;
        StartRoutine(RunNodeListCo(delay, nullptr, engine::Ref<ActionListAsset>(actionListAsset)));
    } else if (actionListAsset) {
        // Waits on the running list that the call returns, not on the asset.
        nodeActionList = QuelGame::RunActionListAsset(actionListAsset);
    }
}

void Char::PausePath(float delay) {
    StartDecelerating();
    pausePath = true;
    pausePathTime = engine::Time::time() + delay;
    // Cleared so that PathUpdate goes by the clock and not by an earlier list.
    nodeActionList = nullptr;
}

engine::Routine Char::RunNodeListCo(float delay, engine::Ref<Cutscene> cutscene,
                                    engine::Ref<ActionListAsset> asset) {
    co_await engine::WaitForSeconds{delay};
    // From here on the list alone holds the pause. If it is missing or ends and its reference
    // empties, the clock test passes at once and the path goes on.
    pausePathTime = 0.0f;
    // Tested after the wait, because the cutscene may have gone in the meantime.
    if (cutscene) {
        cutscene->Interact();
        nodeActionList = cutscene.get();
    } else if (asset) {
        nodeActionList = QuelGame::RunActionListAsset(asset.get());
    }
}

void Char::RecalculateActivePathfind() {
    if (!IsPathfinding() || pausePath || pathfindUpdateTime < 0.0f || ownPath->nodes.empty())
        return;
    // A copy, not a reference: the move below rebuilds ownPath, and with it the list this node
    // comes from.
    Vector3 destination = ownPath->nodes.back();
    EventManager::Call_OnCharacterRecalculatePathfind(this, destination);
    // Goes through MoveAlongPoints again, which sets the timer for the next recalculation. The
    // last argument keeps the present route if no new one is found.
    MoveToPoint(destination, isRunning, true, true);
    if (ownPath && ownPath->nodes.size() == 1 &&
        SqrDistance(ownPath->nodes[0], Transform()->position()) < 1e-10f) {
        EndPath();
    }
}

}  // namespace QV

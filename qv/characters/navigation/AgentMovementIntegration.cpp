/*
 * Steers a navigation-mesh agent from the character's state. Update takes one of three ways:
 * direct control pushes the agent itself, gameplay under disableDuringGameplay switches it off,
 * and otherwise the motion control is set again and the agent is sent to the character's target.
 * Awake has to come first, since it finds both components and stores the speed that the gait
 * speeds are worked out from. While the component is enabled, path events also shorten the
 * character's path if the agent does the turning.
 */
#include "qv/characters/navigation/AgentMovementIntegration.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "qv/characters/Char.h"
#include "qv/characters/Paths.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector3;

void AgentMovementIntegration::Awake() {
    navAgent = GetComponent<engine::NavMeshAgent>();
    _char = GetComponent<Char>();
    // Kept because SetCharacterPosition overwrites the agent's speed; scaling that live value
    // instead would multiply runSpeedFactor in again on every running frame.
    if (navAgent) originalSpeed = navAgent->speed;
}

void AgentMovementIntegration::Start() {
    if (!_char) {
        QVDebug::LogWarning("A 'Player' or 'NPC' component must be attached to " +
                                gameObject()->name + " for the Agent Movement Integration to work.",
                            gameObject());
    } else {
        SetMotionControl();
    }
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (scene && scene->navigationMethod != QV_NavigationMethod::AgentNavigation) {
        QVDebug::LogWarning(
            "The Agent Movement Integration requires the scene's pathfinding method to be "
            "'Agent Navigation'.",
            gameObject());
    }
}

// The events carry whichever character they concern, so both handlers compare it with _char. They
// capture this, which is why OnDisable drops them.
void AgentMovementIntegration::OnEnable() {
    setPathConnection_ =
        EventManager::OnCharacterSetPath.Subscribe([this](Char* character, Paths* path) {
            if (character && character == _char.get()) ReducePathToLastNode(path);
        });
    recalculateConnection_ =
        EventManager::OnCharacterRecalculatePathfind.Subscribe([this](Char* character, Vector3&) {
            if (character && character == _char.get()) ReducePathToLastNode(character->GetPath());
        });
}

void AgentMovementIntegration::OnDisable() {
    setPathConnection_.Disconnect();
    recalculateConnection_.Disconnect();
}

void AgentMovementIntegration::SetMotionControl() {
    if (Char* character = _char.get()) {
        character->motionControl =
            useQVForTurning ? MotionControl::JustTurning : MotionControl::Manual;
    }
    // The agent turns the object only when the framework does not.
    if (engine::NavMeshAgent* agent = navAgent.get()) agent->updateRotation = !useQVForTurning;
}

void AgentMovementIntegration::OnTeleport() {
    // Renewed so that a target from before the teleport is not kept.
    if (Char* character = _char.get()) targetPosition = character->GetTargetPosition();
    if (engine::NavMeshAgent* agent = navAgent.get()) agent->Warp(transform()->position());
}

void AgentMovementIntegration::Update() {
    if (!navAgent) return;
    // Tried first, so disableDuringGameplay has no say over a player under direct control.
    if (UpdateDirectControl()) return;
    if (disableDuringGameplay) {
        const StateHandler* handler = KickStarter::stateHandler();
        if (handler && handler->gameState() == GameState::Cutscene) {
            navAgent->enabled(true);
        } else {
            navAgent->enabled(false);
            // Hands movement back to the character while the agent is off; SetMotionControl undoes
            // this on the next frame that gets past this block.
            if (_char) _char->motionControl = MotionControl::Automatic;
            return;
        }
    }
    SetMotionControl();
    SetCharacterPosition();
}

bool AgentMovementIntegration::UpdateDirectControl() {
    Char* character = _char.get();
    const SettingsManager* settings = KickStarter::settingsManager();
    const StateHandler* handler = KickStarter::stateHandler();
    if (!character || !character->IsPlayer() || !settings ||
        settings->movementMethod != MovementMethod::Direct || !handler ||
        !handler->IsInGameplay()) {
        return false;
    }
    const float target = character->charState == CharState::Move ? GaitSpeed() : 0.0f;
    navAgent->enabled(true);
    // Drops a destination left over from pathfinding, which would otherwise compete with the
    // pushes below.
    navAgent->ResetPath();
    const float dt = engine::Time::deltaTime();
    // Closes a share of the gap each frame: from 0 toward 2, with acceleration 6 and a 0.05 s
    // frame, the share is 0.3, giving 0.6 and then 1.02. The clamp keeps a long frame from
    // overshooting.
    directSpeed += (target - directSpeed) * std::clamp(dt * character->acceleration, 0.0f, 1.0f);
    character->motionControl = MotionControl::JustTurning;
    navAgent->Move(character->TransformForward() * directSpeed * dt);
    return true;
}

float AgentMovementIntegration::GaitSpeed() const {
    const Char* character = _char.get();
    const bool running = character && character->isRunning;
    if (useQVForSpeedValues && character) {
        return running ? character->runSpeedScale : character->walkSpeedScale;
    }
    return running ? originalSpeed * runSpeedFactor : originalSpeed;
}

void AgentMovementIntegration::SetCharacterPosition() {
    Char* character = _char.get();
    if (!character || character->IsTurningBeforeWalking()) return;
    // A moving character without a path keeps its last target.
    if (character->GetPath() || character->charState == CharState::Idle) {
        targetPosition = character->GetTargetPosition();
    }
    const float toTarget = glm::length(transform()->position() - targetPosition);
    // Clearing the flag before GaitSpeed is called makes the walking speed apply in this same
    // frame.
    if (character->isRunning && navAgent->stoppingDistance > toTarget &&
        character->WillStopAtNextNode()) {
        character->isRunning = false;
    }
    navAgent->speed = GaitSpeed();
    if (autoSetAvoidanceFromSpeed) {
        // Faster agents get lower numbers, so that slower ones make way.
        const Vector3 v = navAgent->velocity();
        // Speed 3 gives 9 and so priority 90; from a speed of about 10 upward it is 0. NaN fails
        // both comparisons and also ends at 0, so it never reaches the cast.
        const float speedSquared = glm::dot(v, v);
        navAgent->avoidancePriority(
            speedSquared >= 0.0f && speedSquared < 99.0f ? 99 - static_cast<int>(speedSquared) : 0);
    }
    if (navAgent->isOnNavMesh()) navAgent->SetDestination(targetPosition);
}

void AgentMovementIntegration::ReducePathToLastNode(Paths* path) {
    Char* character = _char.get();
    // With fewer than three nodes there is nothing in between to remove. A longer path, say A, B,
    // C, D, shrinks to the current position and the final target, leaving the route between them
    // to the agent.
    if (useQVForTurning || !path || path->nodes.size() < 3 || !character) return;
    const Vector3 last = character->GetTargetPosition(true);
    path->nodes.assign({character->transform()->position(), last});
}

}  // namespace QV

/*
 * Runs a player character, which behaves as an NPC while it is not the active player. _Update
 * handles the jump button, hotspot detection and the choice of movement state, and _FixedUpdate
 * applies the jump impulse that Jump prepared. On a locked path the Paths component's type is
 * changed to show the direction, and EndPath puts back the type kept in lockedPathType. SaveData
 * writes the character into a record, and LoadData restores it in steps whose order matters: the
 * record, the held items, the level storage's data, and then the hands.
 */
#include "qv/characters/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "qv/cameras/FirstPersonCamera.h"
#include "qv/characters/CharRecordFields.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/SceneItemData.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Sound.h"

namespace QV {

using engine::Vector3;

namespace {

const std::string kJumpButton = "Jump";

// Without a settings manager the movement counts as PointAndClick, which turns off the parts tied
// to Direct and FirstPerson control.
MovementMethod CurrentMovementMethod() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->movementMethod : MovementMethod::PointAndClick;
}

bool InGameplay() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->IsInGameplay();
}

// Turns a saved number into an enum value, which needs an enum numbered from 0 to last without
// gaps. For QV_PathType with ReverseOnly (4) as last, a saved 3 becomes IsRandom, while 7 or -1
// gives the fallback.
template <class E>
E EnumFromRecord(int value, E last, E fallback) {
    return value >= 0 && value <= static_cast<int>(last) ? static_cast<E>(value) : fallback;
}

}  // namespace

// ---- Creation and registration ----

void Player::Awake() {
    // The sound child's source plays the walk and run clips, over any set by hand.
    if (Sound* sound = soundChild.get()) {
        if (engine::AudioSource* source = sound->audioSource()) audioSource = source;
    }
    // Inactive children are included, so that Hide and Show also reach meshes that are switched
    // off at this moment.
    std::vector<engine::MeshRenderer*> meshes;
    gameObject()->GetComponentsInChildren<engine::MeshRenderer>(meshes, true);
    skinnedMeshRenderers.assign(meshes.begin(), meshes.end());
    // A detector set by hand is kept; the children are searched just when there is none.
    if (!hotspotDetector) hotspotDetector = GetComponentInChildren<DetectHotspots>(true);
    if (KickStarter::playerMovement() && !firstPersonCameraTransform) {
        if (QV::FirstPersonCamera* camera = GetComponentInChildren<QV::FirstPersonCamera>(true))
            firstPersonCameraTransform = camera->transform();
        // The warning concerns the active player, which need not be the object now waking.
        const Player* active = KickStarter::player();
        if (CurrentMovementMethod() == MovementMethod::FirstPerson && active &&
            !active->FirstPersonCamera()) {
            QVDebug::LogWarning(
                "Could not find a FirstPersonCamera script on the Player - one is necessary for "
                "first-person movement.",
                active);
        }
    }
    _Awake();
    // Runs last because the check reads animEngine and returns without a word while that is null.
    CheckHotspotDetector();
}

// Warns when a sprite character's hotspot detector sits where it will not turn with the character.
// This matters for vicinity detection when the root itself does not turn: a detector on the root
// or directly beneath it keeps one direction, while one on the sprite child is accepted. Deeper
// placements give no warning.
void Player::CheckHotspotDetector() {
    const SettingsManager* settings = KickStarter::settingsManager();
    const DetectHotspots* detector = hotspotDetector.get();
    if (!settings || settings->hotspotDetection != HotspotDetection::PlayerVicinity || !detector ||
        !animEngine || !animEngine->isSpriteBased || turn2DCharactersIn3DSpace) {
        return;
    }
    if (spriteChild && detector->gameObject() == spriteChild->gameObject()) return;
    const std::string& name = gameObject()->name;
    if (detector->gameObject() == gameObject()) {
        QVDebug::LogWarning("The Player '" + name +
                                "' has a Hotspot Detector assigned, but it is on the root.  Either "
                                "parent it to the 'sprite child' instead, or check 'Turn root "
                                "object in 3D space?' in the Player Inspector.",
                            this);
    } else if (detector->transform()->parent() == transform()) {
        QVDebug::LogWarning("The Player '" + name +
                                "' has a Hotspot Detector assigned, but it is a direct child of a "
                                "2D root.  Either parent it to the 'sprite child' instead, or "
                                "check 'Turn root object in 3D space?' in the Player Inspector.",
                            this);
    }
}

void Player::OnEnable() {
    NPC::OnEnable();
    // The handler captures this, so the connection has to be cut before the object goes away;
    // OnDisable does that.
    setPlayerConnection_ =
        EventManager::OnSetPlayer.Subscribe([this](Player*) { AutoSyncHotspot(); });
    // Held objects that the load re-creates go first.
    beforeLoadingConnection_ =
        EventManager::OnBeforeLoading.Subscribe([this](SaveFile*) { DestroyHeldSceneItems(); });
    // A change of player made while this object was disabled went unheard, so the hotspots are
    // brought up to date at once.
    AutoSyncHotspot();
}

void Player::OnDisable() {
    beforeLoadingConnection_.Disconnect();
    setPlayerConnection_.Disconnect();
    NPC::OnDisable();
}

// With player switching allowed, the hotspots on a character are on while someone else is being
// played and off while the character is the active player, so that players can interact with one
// another but not with themselves.
void Player::AutoSyncHotspot() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!autoSyncHotspotState || !settings || settings->playerSwitching != PlayerSwitching::Allow)
        return;
    const bool on = !IsActivePlayer();
    std::vector<Hotspot*> hotspots;
    gameObject()->GetComponentsInChildren<Hotspot>(hotspots, true);
    for (Hotspot* hotspot : hotspots) hotspot->enabled(on);
}

// A character controller is enough by itself; a rigidbody has to be non-kinematic, as forces and
// velocity do not move a kinematic one.
bool Player::IsCapableOfJumping() const {
    return _characterController || (_rigidbody && !_rigidbody->isKinematic);
}

// ---- The frame ----

void Player::_Update() {
    // An inactive player takes the NPC's update, so the input, camera and detector steps below are
    // left to the active one.
    if (!IsActivePlayer()) {
        NPC::_Update();
        return;
    }
    // Cleared before the button is read, so that it is true just for a jump started since this
    // point in the frame.
    jumpedThisFrame_ = false;
    const StateHandler* handler = KickStarter::stateHandler();
    const bool movementOn = handler && !handler->movementIsOff;
    if (movementOn) {
        if (QV::FirstPersonCamera* camera = FirstPersonCameraComponent()) camera->_UpdateFPCamera();
    }
    const PlayerInput* input = KickStarter::playerInput();
    // Jumping by button needs normal gameplay, automatic motion control, movement switched on and
    // no jump lock. Code that calls Jump directly passes by these tests.
    if (input && input->InputGetButtonDown(kJumpButton) && InGameplay() &&
        motionControl == MotionControl::Automatic && movementOn && !jumpingLocked) {
        Jump(true, true);
    }
    if (DetectHotspots* detector = hotspotDetector.get()) detector->_Update();
    SetPlayerState();
    // On the frame of the jump the character may still touch the ground. Without the
    // jumpedThisFrame_ test, IsGrounded would end the jump as soon as it began, and a second press
    // could start another one.
    if (isJumping && !jumpedThisFrame_ && IsGrounded()) isJumping = false;
    BaseUpdate();
}

// Chooses charState from the path being walked, before BaseUpdate runs. A path that does not meet
// the conditions below leaves charState unchanged, as with a locked path under Direct control,
// where input decides when to move.
void Player::SetPlayerState() {
    const StateHandler* handler = KickStarter::stateHandler();
    if (activePath && !pausePath) {
        // While the character still has to turn, it must not set off: a custom state drops to Idle
        // and a walk slows down.
        if (IsTurningBeforeWalking()) {
            if (charState == CharState::Custom) {
                charState = CharState::Idle;
            } else if (charState == CharState::Move) {
                StartDecelerating();
            }
            return;
        }
        const SettingsManager* settings = KickStarter::settingsManager();
        const MovementMethod method = CurrentMovementMethod();
        const bool inCutscene = handler && handler->gameState() == GameState::Cutscene;
        const PlayerInteraction* interaction = KickStarter::playerInteraction();
        const bool walkingToHotspot = interaction && interaction->GetHotspotMovingTo();
        // These are the cases where the character walks a path by itself: an unlocked path in a
        // cutscene, point-and-click or no movement method, straight-to-cursor control that uses
        // pathfinding, and the walk to a chosen hotspot. A locked path in a cutscene under Direct
        // control fits none of them, so it does not start moving here.
        if ((inCutscene && !lockedPath) || method == MovementMethod::PointAndClick ||
            method == MovementMethod::None ||
            (method == MovementMethod::StraightToCursor && settings &&
             (settings->singleTapStraight || PathfindUpdateFrequency() > 0.0f)) ||
            walkingToHotspot) {
            charState = CharState::Move;
        }
    } else if (!activePath && charState == CharState::Move && handler && !handler->IsInGameplay() &&
               handler->gameState() != GameState::Paused) {
        // With no path left, a walk that was under way when gameplay ended is slowed to a stop. A
        // pause is excepted, so the state is still Move when play goes on.
        StartDecelerating();
    }
}

void Player::_LateUpdate() {
    Char::_LateUpdate();
    if (autoStickToNavMesh && InGameplay()) SnapToNavMesh2D();
}

// Keeps a directly controlled character inside the walkable polygon by moving it to the closest
// point. Characters on a path are left alone, as are perspectives other than 2D and
// point-and-click movement. Of the mesh's polygon colliders, just the first is used.
void Player::SnapToNavMesh2D() {
    if (activePath || SceneSettings::CameraPerspective() != CameraPerspective::TwoD ||
        CurrentMovementMethod() == MovementMethod::PointAndClick) {
        return;
    }
    const SceneSettings* scene = KickStarter::sceneSettings();
    NavigationMesh* mesh = scene ? scene->navMesh.get() : nullptr;
    if (!mesh || mesh->PolygonCollider2Ds().empty()) return;
    const Vector3 position = Transform()->position();
    const engine::Vector2 closest =
        mesh->PolygonCollider2Ds().front()->ClosestPoint(engine::Vector2(position.x, position.y));
    const engine::Vector2 d = closest - engine::Vector2(position.x, position.y);
    // The limit applies to the squared distance, so 1e-10 stands for 0.00001 units. Smaller
    // differences are rounding and do not cause a teleport each frame.
    if (glm::dot(d, d) >= 1e-10f) Teleport(Vector3(closest, 0.0f));
}

void Player::_FixedUpdate() {
    // Jump sets this flag during the frame update, and the force is applied here, in the physics
    // step. Clearing the flag first gives one impulse per jump, and without a rigidbody the
    // request is dropped.
    if (prepareToJump) {
        prepareToJump = false;
        if (_rigidbody) _rigidbody->AddForce(jumpSpeed * upDirection, engine::ForceMode::Impulse);
    }
    Char::_FixedUpdate();
}

void Player::Accelerate() {
    // The base class handles an inactive player and an accurate arrival at the last node, so the
    // stick adjustment below cannot disturb that arrival.
    if (!IsActivePlayer() || (AccurateDestination() && WillStopAtNextNode())) {
        Char::Accelerate();
        return;
    }
    float target = GetTargetSpeed();
    // A stick pushed part way walks slower than one pushed fully.
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerInput* input = KickStarter::playerInput();
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (settings && input && settings->magnitudeAffectsDirect &&
        settings->movementMethod == MovementMethod::Direct && InGameplay() &&
        !(interaction && interaction->GetHotspotMovingTo())) {
        // Subtracts a fixed amount, not a share of the speed: a full push (length 1) takes off
        // nothing, a half push 0.25 and no push 0.5. A target speed of 2 with a half push becomes
        // 1.75. Walking to a hotspot is excluded, since the stick does not drive that walk.
        target += (1.0f - glm::length(input->GetMoveKeys())) * -0.5f;
    }
    EaseSpeedTo(target);
}

// ---- Jumping and turning ----

bool Player::Jump(bool mustBeGrounded, bool mustNotBeMidJump) {
    // Tries the character controller first and the rigidbody second, and returns true when one of
    // them has started the jump. Callers can waive the ground test or the test for a jump already
    // under way, which allows jumps in mid-air.
    if (isJumping && mustNotBeMidJump) return false;
    // A character on a path does not jump, since the path decides where it goes.
    if (activePath) {
        if (!_collider && !_characterController) {
            QVDebug::Log(gameObject()->name + " has no Collider component", this);
        }
        return false;
    }
    const float dt = engine::Time::deltaTime();
    if (engine::CharacterController* controller = _characterController.get()) {
        if (!IsGrounded() && mustBeGrounded) {
            // Gives the controller a second chance on steps and slopes where IsGrounded is false.
            // The ray starts stepOffset above the feet and is twice as long, so with a stepOffset
            // of 0.3 it finds ground down to 0.3 below them.
            const Vector3 from = Transform()->position() + upDirection * controller->stepOffset;
            if (!engine::Physics::Raycast(engine::Ray{from, -upDirection},
                                          controller->stepOffset * 2.0f, groundCheckLayerMask)) {
                return false;
            }
        }
        // The controller has no forces, so the jump is kept as a simulated vertical speed of a
        // tenth of jumpSpeed: 4 gives 0.4. The first move is made at once, scaled by the frame
        // time.
        simulatedVerticalSpeed = jumpSpeed * 0.1f;
        isJumping = true;
        jumpedThisFrame_ = true;
        controller->Move(upDirection * simulatedVerticalSpeed * dt);
        EventManager::Call_OnPlayerJump(this);
        return true;
    }
    // When the caller does not need ground contact, this counts as grounded without asking
    // IsGrounded.
    const bool grounded = !mustBeGrounded || IsGrounded();
    engine::Rigidbody* body = _rigidbody.get();
    if (body && !body->isKinematic && grounded) {
        if (useRigidbodyForMovement) {
            // With rigidbody movement the impulse waits for _FixedUpdate; otherwise the velocity
            // is set directly.
            prepareToJump = true;
        } else {
            body->velocity(jumpSpeed * upDirection);
        }
        isJumping = true;
        jumpedThisFrame_ = true;
        if (ignoreGravity) {
            QVDebug::LogWarning(gameObject()->name +
                                    " is jumping - but 'Ignore gravity?' is enabled in the Player "
                                    "Inspector. Is this correct?",
                                this);
        }
        EventManager::Call_OnPlayerJump(this);
        return true;
    }
    if (grounded && motionControl == MotionControl::Automatic) {
        QVDebug::Log(
            body ? gameObject()->name + " cannot jump without a non-kinematic Rigidbody component."
                 : gameObject()->name +
                       " cannot jump without a Rigidbody or Character Controller "
                       "component.",
            this);
        EventManager::Call_OnPlayerJump(this);
    }
    return false;
}

void Player::TankTurnLeft(float intensity) {
    // The turn is multiplied on the left, so it goes round the world's Y axis, whatever the
    // character's present rotation. The sign of the float tells left (negative) from right.
    TransformRotation(engine::QuaternionMath::AngleAxis(-turnSpeed * intensity, Vector3(0, 1, 0)) *
                      TransformRotation());
    tankTurnFloat = turnFloat = -intensity;
    tankTurning = true;
}

void Player::TankTurnRight(float intensity) {
    TransformRotation(engine::QuaternionMath::AngleAxis(turnSpeed * intensity, Vector3(0, 1, 0)) *
                      TransformRotation());
    tankTurnFloat = turnFloat = intensity;
    tankTurning = true;
}

void Player::StopTankTurning() {
    // The look direction is set to where the character now faces, so it does not turn back to the
    // direction it had before the tank turn.
    lookDirection = TransformForward();
    tankTurning = false;
}

float Player::GetTurnFloat() const {
    // During a tank turn the separate value is reported, so that other changes to turnFloat do not
    // show.
    return tankTurning ? tankTurnFloat : turnFloat;
}

// A single locked direction is enough to refuse direct control, whereas AllDirectionsLocked needs
// all four.
bool Player::CanBeDirectControlled() const {
    const StateHandler* handler = KickStarter::stateHandler();
    const MovementMethod method = CurrentMovementMethod();
    return handler && handler->gameState() == GameState::Normal &&
           (method == MovementMethod::Direct || method == MovementMethod::FirstPerson) &&
           !upMovementLocked && !downMovementLocked && !leftMovementLocked && !rightMovementLocked;
}

bool Player::AllDirectionsLocked() const {
    return upMovementLocked && downMovementLocked && leftMovementLocked && rightMovementLocked;
}

// ---- Locked paths ----

void Player::EndPath() {
    // The path's type is put back while activePath still refers to it. Without this, a path used
    // by others would stay in the direction the player last walked it.
    if (lockedPath) {
        if (Paths* path = activePath.get()) path->pathType = lockedPathType;
        lockedPath = false;
    }
    Char::EndPath(nullptr, true);
}

// Ties the player to a path under Direct or FirstPerson control. It picks a starting node, may
// teleport there, and then sets prevNode and targetNode. If no onward direction exists, the lock
// is taken off again and activePath is cleared.
void Player::SetLockedPath(Paths* path, bool canReverse, PathSnapping pathSnapping,
                           int startingNode) {
    const MovementMethod method = CurrentMovementMethod();
    if (method != MovementMethod::Direct && method != MovementMethod::FirstPerson) {
        QVDebug::LogWarning(
            "Path-constrained player movement is only available with Direct control.", this);
        return;
    }
    if (!path) return;
    lockedPath = true;
    // Kept before the path's type can be changed below, because EndPath restores from it.
    lockedPathType = path->pathType;
    // Turning round on the path is limited to Direct control, even if the caller asks for it.
    lockedPathCanReverse = canReverse && method == MovementMethod::Direct;
    isRunning = path->pathSpeed == PathSpeed::Run;

    // The nearest node is the default, which SnapToStart and SnapToNode replace.
    int node = path->GetNearestNode(Transform()->position());
    if (pathSnapping == PathSnapping::SnapToStart) node = 0;
    if (pathSnapping == PathSnapping::SnapToNode) node = startingNode;
    // An empty path gives -1 here, so even node 0 is refused and nodes is not read.
    const int last = static_cast<int>(path->nodes.size()) - 1;
    if (node < 0 || node > last) {
        lockedPath = false;
        QVDebug::LogWarning("Cannot lock Player to path '" + path->gameObject()->name +
                                "' - invalid node index " + std::to_string(node),
                            this);
        return;
    }
    if (pathSnapping != PathSnapping::None) {
        Vector3 at = path->nodes[static_cast<size_t>(node)];
        // A path that does not affect height leaves the player at its own height, or at its own
        // depth in native 2D, where Z is the depth.
        if (!path->affectY) {
            const Vector3 own = Transform()->position();
            if (SceneSettings::IsNative2D()) {
                at.z = own.z;
            } else {
                at.y = own.y;
            }
        }
        Teleport(at);
    }

    activePath = path;
    prevNode = node;
    if (node < last) {
        targetNode = node + 1;
    } else if (lockedPathType == QV_PathType::Loop) {
        // A loop has no end: from its last node it goes on to the first.
        targetNode = 0;
    } else if (lockedPathCanReverse && node > 0) {
        // At the end of an open path the player can still go back. On a path of 4 nodes, starting
        // at node 3 sets the target to 2 and marks the path as reversed.
        path->pathType = QV_PathType::ReverseOnly;
        targetNode = node - 1;
    } else {
        QVDebug::LogWarning("Cannot lock Player to path '" + path->gameObject()->name +
                                "' - node index " + std::to_string(node) +
                                " is the end of the path, and bi-directional movement is "
                                "disabled.",
                            this);
        if (node > 0) {
            // LookVectorTo takes a point, so the direction of the last stretch is added to the
            // player's position. With the last two nodes at x = 2 and x = 5, the player looks at a
            // point 3 units along X from itself.
            SetLookDirection(
                LookVectorTo(path->nodes[static_cast<size_t>(node)] -
                             path->nodes[static_cast<size_t>(node - 1)] + Transform()->position()),
                true);
        }
        lockedPath = false;
        activePath = nullptr;
        return;
    }
    // The player faces the target but stands idle, as input has to start the walk.
    SetLookDirection(LookVectorTo(path->nodes[static_cast<size_t>(targetNode)]), true);
    charState = CharState::Idle;
}

// Turns a player round on a locked path by changing the path's type and moving the target one node
// back along the way it came. It needs the permission given in SetLockedPath, and leaves PingPong
// and random paths as they are.
void Player::ReverseDirectPathDirection() {
    Paths* path = activePath.get();
    if (!lockedPath || !lockedPathCanReverse || !path || path->nodes.empty()) return;
    const int last = static_cast<int>(path->nodes.size()) - 1;
    if (path->pathType == QV_PathType::Loop || path->pathType == QV_PathType::ForwardOnly) {
        path->pathType = QV_PathType::ReverseOnly;
        // Walking from node 2 to 3, the target becomes 2. A target of 0 wraps to the last node, as
        // happens on a loop's closing stretch.
        targetNode = targetNode - 1 < 0 ? last : targetNode - 1;
    } else if (path->pathType == QV_PathType::ReverseOnly) {
        // A loop also becomes ForwardOnly here. Nothing is lost, because GetNextNode takes looping
        // from the locked path type for a player, and EndPath restores the original.
        path->pathType = QV_PathType::ForwardOnly;
        targetNode = targetNode + 1 > last ? 0 : targetNode + 1;
    } else {
        return;
    }
    PathUpdate();
}

// ---- First person, head turning, hiding ----

void Player::DirectMovementTargetLock(engine::Transform* value) {
    directMovementTargetLock = value;
}

void Player::FirstPersonCamera(engine::Transform* value) {
    firstPersonCameraTransform = value;
}

// Looks the component up on each call, so a changed camera transform takes effect at once. The
// result is null without a transform or component, and the tilt methods then do nothing or report
// no tilt.
QV::FirstPersonCamera* Player::FirstPersonCameraComponent() const {
    engine::Transform* t = firstPersonCameraTransform.get();
    return t ? t->gameObject()->GetComponent<QV::FirstPersonCamera>() : nullptr;
}

bool Player::IsTilting() const {
    const QV::FirstPersonCamera* camera = FirstPersonCameraComponent();
    return camera && camera->IsTilting();
}

float Player::GetTilt() const {
    const QV::FirstPersonCamera* camera = FirstPersonCameraComponent();
    return camera ? camera->GetTilt() : 0.0f;
}

void Player::SetTilt(const Vector3& lookAtPosition, bool isInstant) {
    QV::FirstPersonCamera* camera = FirstPersonCameraComponent();
    if (!camera) return;
    engine::Transform* head = camera->transform();
    if (isInstant) {
        // The pitch is computed from the direction alone, so the head is not turned. Looking up is
        // negative: a point 1 up and 1 ahead gives -45 degrees. A point at the head itself has no
        // direction and gives 0.
        const Vector3 d = lookAtPosition - head->position();
        const float length = glm::length(d);
        // The clamp keeps rounding from pushing the ratio past 1, where asin would return NaN.
        const float pitch = length <= 1e-5f ? 0.0f
                                            : -std::asin(std::clamp(d.y / length, -1.0f, 1.0f)) *
                                                  engine::Mathf::Rad2Deg;
        camera->SetPitch(pitch, true);
        return;
    }
    // Turned to the point only to read the angle, then put back.
    const engine::Quaternion kept = head->localRotation();
    head->LookAt(lookAtPosition);
    float angle = head->localEulerAngles().x;
    head->localRotation(kept);
    // Euler angles run from 0 to 360, while the pitch is signed: 350 becomes -10, a slight look
    // upwards.
    if (angle > 180.0f) angle -= 360.0f;
    camera->SetPitch(angle, false);
}

void Player::SetTilt(float pitchAngle, bool isInstant) {
    if (QV::FirstPersonCamera* camera = FirstPersonCameraComponent())
        camera->SetPitch(pitchAngle, isInstant);
}

void Player::SetHeadTurnTarget(engine::Transform* target, const Vector3& offset, bool isInstant,
                               HeadFacing facing) {
    // With the lock on, the active player does not turn its head to hotspots. The former target is
    // cleared as well, so the head does not stay turned to it; other kinds of facing pass through
    // to the base class.
    if (facing == HeadFacing::Hotspot && lockHotspotHeadTurning && IsActivePlayer()) {
        ClearHeadTurnTarget(false);
        return;
    }
    Char::SetHeadTurnTarget(target, offset, isInstant, facing);
}

void Player::Hide() {
    // Works on the renderers collected at Awake, so meshes attached later are not affected. The
    // null test covers children destroyed since then.
    for (const auto& renderer : skinnedMeshRenderers) {
        if (renderer) renderer->enabled(false);
    }
}

void Player::Show() {
    for (const auto& renderer : skinnedMeshRenderers) {
        if (renderer) renderer->enabled(true);
    }
}

// Takes the character out of play at once, although the object itself may last a little longer.
// Listeners are told first, while it is still visible and solid.
void Player::RemoveFromScene(bool immediately) {
    EventManager::Call_OnPlayerRemove(this);
    if (Dialog* dialog = KickStarter::dialog()) dialog->EndSpeechByCharacter(this);
    std::vector<engine::Renderer*> renderers;
    gameObject()->GetComponentsInChildren<engine::Renderer>(renderers, true);
    // The deletion may be delayed, so until then the character is made invisible and its colliders
    // become triggers, which do not block others.
    for (engine::Renderer* renderer : renderers) renderer->enabled(false);
    std::vector<engine::Collider*> colliders;
    gameObject()->GetComponentsInChildren<engine::Collider>(colliders, true);
    for (engine::Collider* collider : colliders) {
        // Character controllers are left out of the change to triggers.
        if (!dynamic_cast<engine::CharacterController*>(collider)) collider->isTrigger = true;
    }
    std::vector<engine::Collider2D*> colliders2D;
    gameObject()->GetComponentsInChildren<engine::Collider2D>(colliders2D, true);
    for (engine::Collider2D* collider : colliders2D) collider->isTrigger = true;
    engine::Host* host = engine::Host::Current();
    if (immediately) {
        if (host) host->DestroyImmediate(gameObject());
    } else if (SceneChanger* changer = KickStarter::sceneChanger()) {
        // The scene changer is preferred for a delayed deletion; the host's own Destroy is used
        // when there is none.
        changer->ScheduleForDeletion(gameObject());
    } else if (host) {
        host->Destroy(gameObject());
    }
}

// ---- Identity ----

void Player::ID(int value) {
    // Assigning player data can take several frames, so the setter starts a routine and the data
    // may not be in place when it returns.
    StartRoutine(SetID(value));
}

engine::Routine Player::SetID(int value) {
    id = value;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (value < -1 && settings && settings->playerSwitching == PlayerSwitching::Allow) {
        QVDebug::LogWarning(
            "The use of 'in-scene' local Players is not recommended when Player-switching is "
            "enabled - consider using the 'Player: Switch' Action to change Player instead.",
            this);
    }
    // The id is set before this, so the save system sees the new one when it assigns the player's
    // data.
    if (SaveSystem* save = KickStarter::saveSystem()) co_await save->AssignPlayerData(this);
}

bool Player::IsFollowingActivePlayerAcrossScenes() const {
    return followAcrossScenes && followTarget && followTarget.get() == KickStarter::player();
}

std::string Player::ToString() const {
    return std::string(IsActivePlayer() ? "Active Player " : "Player ") +
           (speechLabel.empty() ? gameObject()->name : speechLabel);
}

// The active player's items are in the runtime inventory, and so are everyone's when switching is
// not allowed. An inactive player's items come from the save system by its ID. The result is null
// when the manager needed is absent.
std::shared_ptr<InvCollection> Player::Inventory() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow || IsActivePlayer()) {
        const RuntimeInventory* inventory = KickStarter::runtimeInventory();
        return inventory ? inventory->playerInvCollection : nullptr;
    }
    SaveSystem* save = KickStarter::saveSystem();
    return save ? save->GetItemsFromPlayer(id) : nullptr;
}

// ---- The record ----

PlayerData& Player::SaveData(PlayerData& data) {
    // Fills the record with the state that RestoreRecord reads back, so a field added here needs
    // its counterpart there. Callers should go on with the returned reference, which can be the
    // level storage's record and not the one passed in.
    data.playerID = id;
    const Vector3 position = Transform()->position();
    data.playerLocX = position.x;
    data.playerLocY = position.y;
    data.playerLocZ = position.z;
    data.playerRotY = engine::EulerFromQuaternion(TransformRotation()).y;
    data.inCustomCharState = InCustomStateToSave();
    data.playerUpLock = upMovementLocked;
    data.playerDownLock = downMovementLocked;
    data.playerLeftlock = leftMovementLocked;
    data.playerRightLock = rightMovementLocked;
    data.playerRunLock = static_cast<int>(runningLocked);
    data.playerFreeAimLock = freeAimLocked;
    if (animEngine) animEngine->SavePlayerData(data, this);
    const CharRecordFields fields = CharRecordFields::Of(data);
    SaveLooks(fields);
    SavePathData(data);
    data.playerIgnoreGravity = ignoreGravity;
    data.playerLockHotspotHeadTurning = lockHotspotHeadTurning;
    SaveHeadTarget(fields, "The Player's ");
    SaveSortingMapRecord(fields, "The Player's ");
    SaveFollowData(data);
    // The record's own fields are optional strings, as the value_or calls in RestoreRecord show,
    // so plain strings are filled first and then moved in.
    std::string leftHand, rightHand, directions;
    SaveLimbsAndDirections(leftHand, rightHand, directions);
    data.leftHandIKState = std::move(leftHand);
    data.rightHandIKState = std::move(rightHand);
    data.spriteDirectionData = std::move(directions);
    // Held scene items are stored by constant ID, with 0 for none; LoadData uses the number to
    // make the item again.
    data.leftHandSceneItemConstantID = HeldSceneItemID(leftHandHeldObject.get());
    data.rightHandSceneItemConstantID = HeldSceneItemID(rightHandHeldObject.get());
    const engine::GameObject* object = gameObject();
    // The scene's own data is added just for a player that is active in a scene and has an ID of
    // -1 or higher; others return the plain record.
    if (id >= -1 && object->activeInHierarchy() && object->scene()) {
        if (LevelStorage* storage = KickStarter::levelStorage()) {
            if (PlayerData* stored = storage->SavePlayerData(this, &data)) return *stored;
        }
    }
    return data;
}

void Player::SavePathData(PlayerData& data) {
    // The record may hold values from an earlier save, so the path fields that loading tests first
    // are cleared before anything is written.
    data.playerActivePath = 0;
    data.lastPlayerActivePath = 0;
    data.playerPathData.clear();
    if (Paths* path = activePath.get()) {
        data.playerTargetNode = targetNode;
        data.playerPrevNode = prevNode;
        data.playerIsRunning = isRunning;
        data.playerPathAffectY = path->affectY;
        // The character's own path exists nowhere else, so its nodes are written out. Another path
        // belongs to the scene and is stored by constant ID, together with the lock settings.
        if (path == ownPath.get()) {
            data.playerPathData = Serializer::CreatePathData(path);
            data.playerLockedPath = false;
        } else {
            data.playerActivePath = Serializer::GetConstantID(path->gameObject());
            data.playerLockedPath = lockedPath;
            data.playerLockedPathReversing = lockedPathCanReverse;
            data.playerLockedPathType = static_cast<int>(lockedPathType);
        }
    }
    if (Paths* last = lastPathActivePath.get()) {
        data.lastPlayerTargetNode = lastPathTargetNode;
        data.lastPlayerPrevNode = lastPathPrevNode;
        data.lastPlayerActivePath = Serializer::GetConstantID(last->gameObject());
    }
}

// Writes whom the character follows. The active player is under the user's control, so its follow
// data is cleared, as it is for a character without a target.
void Player::SaveFollowData(PlayerData& data) {
    const Char* target = followTarget.get();
    if (IsActivePlayer() || !target) {
        ClearFollowSettings(CharRecordFields::Of(data));
        data.followAcrossScenes = false;
        return;
    }
    int targetID = 0;
    bool acrossScenes = false;
    // The active player as target needs no constant ID; the number stays 0 and followAcrossScenes
    // is kept. For other targets that flag is saved as false.
    if (target == KickStarter::player()) {
        acrossScenes = followAcrossScenes;
    } else {
        targetID = Serializer::GetConstantID(target->gameObject(), false);
        if (targetID == 0) {
            QVDebug::LogWarning("Want to save follow data for " + gameObject()->name + " but " +
                                    target->gameObject()->name + " has no ID!",
                                this);
            return;
        }
    }
    data.followTargetID = targetID;
    data.followAcrossScenes = acrossScenes;
    SaveFollowSettings(CharRecordFields::Of(data));
}

// Restores the player in an order that matters. The held items are made before the level storage
// loads, so that it can find them and apply their records, and they go into the hands last. The
// record must stay alive until the routine ends.
engine::Routine Player::LoadData(PlayerData* playerData) {
    if (!playerData) co_return;
    RestoreRecord(*playerData);
    engine::Ref<engine::GameObject> left =
        SpawnHeldSceneItem(*playerData, Hand::Left, playerData->leftHandSceneItemConstantID);
    engine::Ref<engine::GameObject> right =
        SpawnHeldSceneItem(*playerData, Hand::Right, playerData->rightHandSceneItemConstantID);
    if (IsLocalPlayer()) {
        // An update of zero seconds makes the animator take up its restored state without moving
        // time on.
        if (engine::Animator* animator = GetAnimator()) animator->Update(0.0f);
    } else if (LevelStorage* storage = KickStarter::levelStorage()) {
        // The wait may last several frames, in which the player can be destroyed. The reference is
        // tested afterwards, before a member is touched.
        engine::Ref<Player> self(this);
        co_await storage->LoadPlayerData(this, *playerData);
        if (!self) co_return;
    }
    if (left) HoldObject(left.get(), Hand::Left);
    if (right) HoldObject(right.get(), Hand::Right);
}

// An empty hand and an object without RememberSceneItem both give 0, which SpawnHeldSceneItem
// takes as nothing to make.
int Player::HeldSceneItemID(const engine::GameObject* held) {
    const RememberSceneItem* item = held ? held->GetComponent<RememberSceneItem>() : nullptr;
    return item ? item->constantID : 0;
}

// The load makes held scene items again from the saved game, so the current ones go first.
void Player::DestroyHeldSceneItems() {
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    for (engine::Ref<engine::GameObject>* held : {&leftHandHeldObject, &rightHandHeldObject}) {
        engine::GameObject* object = held->get();
        // Held objects without RememberSceneItem stay in the hand, as the load does not make them
        // again. The hand's reference is cleared before the object is destroyed, so it does not
        // point to a dead object.
        if (object && object->GetComponent<RememberSceneItem>()) {
            *held = nullptr;
            host->DestroyImmediate(object);
        }
    }
}

// The template of the item whose stack the saved scene item stood for, made in the hand
// with the saved identity; the level storage then applies the object's own records.
engine::GameObject* Player::SpawnHeldSceneItem(const PlayerData& data, Hand hand, int sceneItemID) {
    engine::Transform* bone = GetHandTransform(hand);
    engine::Host* host = engine::Host::Current();
    // The checks here and below each give up with null, which LoadData takes as an empty hand, so
    // a record that cannot be read does not stop the load.
    if (sceneItemID == 0 || !bone || !host) return nullptr;
    // The item's record lies among the player's script data under the same ID that was saved for
    // the hand.
    const auto entry = std::find_if(
        data.playerScriptData.begin(), data.playerScriptData.end(),
        [sceneItemID](const ScriptData& record) { return record.objectID == sceneItemID; });
    if (entry == data.playerScriptData.end() || !entry->data) return nullptr;
    const auto record = Serializer::LoadScriptData<SceneItemData>(*entry->data);
    if (!record) return nullptr;
    const std::shared_ptr<InvInstance> instance = InvInstance::LoadData(record->invInstanceData);
    if (!InvInstance::IsValid(instance) || !instance->invItem->linkedPrefab) return nullptr;
    const engine::GameObject& source = *instance->invItem->linkedPrefab;
    engine::GameObject* made = host->Instantiate(source);
    made->name = source.name;
    std::vector<ConstantID*> identities;
    made->GetComponents<ConstantID>(identities);
    // Each ConstantID component on the object gets the saved number, so that records stored under
    // it find their component.
    for (ConstantID* identity : identities) identity->SetManualID(sceneItemID);
    made->transform()->SetParent(bone);
    // Zero position and rotation are relative to the hand bone, so they are set after the parent.
    made->transform()->localPosition(engine::Vector3(0.0f));
    made->transform()->localEulerAngles(engine::Vector3(0.0f));
    return made;
}

// Applies the record to the character, writing the position before the path is restored. Most
// missing or odd values have a fallback, such as Free for an unknown run lock.
void Player::RestoreRecord(PlayerData& data) {
    upMovementLocked = data.playerUpLock;
    downMovementLocked = data.playerDownLock;
    leftMovementLocked = data.playerLeftlock;
    rightMovementLocked = data.playerRightLock;
    runningLocked =
        EnumFromRecord(data.playerRunLock, PlayerMoveLock::NoChange, PlayerMoveLock::Free);
    freeAimLocked = data.playerFreeAimLock;
    charState = data.inCustomCharState ? CharState::Custom : CharState::Idle;

    // This may change the stored position, so it has to come before PlayerPosition is read.
    data.UpdateFromTempPosition(this);
    Teleport(data.PlayerPosition());
    SetRotation(data.playerRotY);
    SetMoveDirectionAsForward();

    if (animEngine) animEngine->LoadPlayerData(data, this);
    const CharRecordFields fields = CharRecordFields::Of(data);
    LoadLooks(fields, true);
    LoadFollowing(fields, data.followAcrossScenes);
    Halt(true);
    // Set again after Halt, so that a record without a custom state ends in Idle whatever the
    // steps above did to charState.
    if (!data.inCustomCharState) charState = CharState::Idle;
    // Comes after Halt, which would otherwise stop the path just restored.
    RestorePathRecord(data);

    lockHotspotHeadTurning = data.playerLockHotspotHeadTurning;
    LoadHeadTarget(fields);
    ignoreGravity = data.playerIgnoreGravity;
    LoadSortingMapRecord(fields);
    LoadLimbsAndDirections(data.leftHandIKState.value_or(""), data.rightHandIKState.value_or(""),
                           data.spriteDirectionData.value_or(""));
}

void Player::RestorePathRecord(PlayerData& data) {
    // Tells three cases apart: a written-out own path, a scene path found by ID, and no path. An
    // empty path string, or a character without its own path, leads to the last two.
    if (data.playerPathData.empty() || !ownPath) {
        Paths* path = data.playerActivePath != 0
                          ? ConstantID::GetComponent<Paths>(data.playerActivePath)
                          : nullptr;
        if (path && data.playerLockedPath) {
            // The scene path may still be reversed from play before the load. Set to ForwardOnly,
            // it lets SetLockedPath start at node 0 and head for node 1; the saved type is then
            // put into lockedPathType for EndPath.
            path->pathType = QV_PathType::ForwardOnly;
            SetLockedPath(path, data.playerLockedPathReversing, PathSnapping::SnapToStart, 0);
            lockedPathType = EnumFromRecord(data.playerLockedPathType, QV_PathType::ReverseOnly,
                                            QV_PathType::ForwardOnly);
            // SetLockedPath has just moved the player to node 0 and turned it, so the saved
            // position and rotation are applied again.
            Teleport(data.PlayerPosition());
            SetRotation(data.playerRotY);
            const int count = static_cast<int>(path->nodes.size());
            // The path may have fewer nodes now than when it was saved. If either index lies
            // outside it, both are ignored and the ones from SetLockedPath stay.
            if (data.playerTargetNode >= 0 && data.playerTargetNode < count &&
                data.playerPrevNode >= 0 && data.playerPrevNode < count) {
                targetNode = data.playerTargetNode;
                prevNode = data.playerPrevNode;
            }
        } else if (path) {
            RestorePath(path, data.playerTargetNode, data.playerPrevNode);
        } else {
            Halt();
            // A saved path that no longer exists forces Idle even for a custom state; a custom
            // state saved without a path is kept.
            if (data.playerActivePath != 0 || !data.inCustomCharState) ForceIdle();
        }
    } else if (RestoreOwnPath(data.playerPathData, data.playerTargetNode, data.playerPrevNode,
                              data.playerPathAffectY)) {
        lockedPath = false;
        isRunning = data.playerIsRunning;
    }
    if (data.lastPlayerActivePath != 0) {
        // The former path is looked up by ID, and if it is not found, the last path is left as it
        // is.
        if (Paths* last = ConstantID::GetComponent<Paths>(data.lastPlayerActivePath)) {
            SetLastPath(last, data.lastPlayerTargetNode, data.lastPlayerPrevNode);
        }
    }
}

}  // namespace QV

/*
 * Orbits a target at a distance set by spin and pitch angles. DoUpdate runs the frame in a fixed
 * order: target movement, look-at and input change the wanted angles, the actual angles ease
 * toward them, the position follows from the actual angles, and the rotation then looks from that
 * position to the focal point. The snapping methods set wanted and actual angles together and
 * clear the motion history, so nothing eases in from the old view. A look-at override holds the
 * actual angles still and bends the rotation toward its object.
 */
#include "qv/cameras/GameCameraThirdPerson.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"

namespace QV {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Both collision sweeps use a ball of this radius rather than a thin ray, which keeps some room
// around the view.
constexpr float kSphereRadius = 0.2f;

// Tests the low end first and, unlike std::clamp, stays defined when low is above high.
float Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// ---- Lifecycle ----

void GameCameraThirdPerson::OnEnable() {
    _Camera::OnEnable();
    setPlayer_ = EventManager::OnSetPlayer.Subscribe([this](Player* p) { OnSetPlayer(p); });
    // The event reports every switch, so the direction is set up just for a switch to this camera.
    switchCamera_ = EventManager::OnSwitchCamera.Subscribe([this](_Camera*, _Camera* to, float) {
        if (to == this && initialOnSwitch) SetInitialDirection();
    });
    // The player may have jumped to a new place. SnapAngle also renews the last target point, so
    // the jump is not read as speed.
    occupyStart_ =
        EventManager::OnOccupyPlayerStart.Subscribe([this](Player*, PlayerStart*) { SnapAngle(); });
    finishLoading_ = EventManager::OnFinishLoading.Subscribe([this](int) { SnapAngle(); });
}

void GameCameraThirdPerson::OnDisable() {
    setPlayer_.Disconnect();
    switchCamera_.Disconnect();
    occupyStart_.Disconnect();
    finishLoading_.Disconnect();
    _Camera::OnDisable();
}

void GameCameraThirdPerson::Start() {
    _Camera::Start();
    engine::Camera* lens = GetComponent<engine::Camera>();
    const bool ownObject = lens != nullptr;
    if (!lens) lens = gameObject()->GetComponentInChildren<engine::Camera>(true);
    // A value of 0 means not set yet; a field of view given beforehand is kept. UpdateZoom takes
    // this as its unzoomed value.
    if (originalFOV == 0.0f) {
        if (lens) {
            if (ownObject && !Mathf::Approximately(horizontalOffset, 0.0f)) {
                QVDebug::LogWarning(
                    "The third-person camera '" + gameObject()->name +
                        "' shares its object with its Camera component - for its horizontal "
                        "offset to work, the Camera should be on a child of the third-person "
                        "camera's object instead.",
                    this);
            }
            originalFOV = lens->fieldOfView;
        } else {
            QVDebug::LogWarning("Camera '" + gameObject()->name + "' has no camera component!",
                                this);
        }
    }
    // Handles a player that is already present at this point as if it had just been set.
    if (Player* player = KickStarter::player()) OnSetPlayer(player);
}

// Update and LateUpdate both lead to DoUpdate, and updateMethod lets one of them through, so that
// easing and timers advance once per frame.
void GameCameraThirdPerson::Update() {
    if (updateMethod == UpdateMethod::Update) DoUpdate();
}

void GameCameraThirdPerson::LateUpdate() {
    if (updateMethod == UpdateMethod::LateUpdate) DoUpdate();
}

void GameCameraThirdPerson::OnSetPlayer(Player* player) {
    if (targetIsPlayer && player) SwitchTarget(player->transform());
    SetInitialDirection();
}

void GameCameraThirdPerson::SetInitialDirection() {
    switch (initialDirection) {
        case InitialDirection::BehindTarget:
            SnapBehindTarget(0.0f);
            break;
        case InitialDirection::PreviousCameraSpin:
            SnapToCurrentCameraSpin(0.0f);
            break;
        case InitialDirection::PreviousCameraDirection:
            SnapToCurrentCamera(false);
            break;
        case InitialDirection::PreviousCameraRelativePosition:
            SnapToCurrentCamera(true);
            break;
        case InitialDirection::SetAngles:
            // SnapToRotation applies the limits and sets the angles; SnapAngle then brings
            // distance, pivot height and velocity into line with them.
            SnapToRotation(intialDirectionAngles.x, intialDirectionAngles.y, false);
            SnapAngle();
            break;
        case InitialDirection::None:
            SnapAngle();
            break;
    }
}

// ---- Targets ----

Vector3 GameCameraThirdPerson::TargetPoint() const {
    const engine::Transform* t = Target();
    // Without a target the camera orbits the world origin.
    return t ? t->position() : Vector3(0.0f);
}

Vector3 GameCameraThirdPerson::FocalPosition() const {
    return TargetPoint() + Vector3(0.0f, pivotHeightOffset + heightOffset, 0.0f);
}

// ---- Angles ----

float GameCameraThirdPerson::GetSpinAngle(const Vector3& direction, const Vector3& right) const {
    const Vector3 flat = Flat(direction);
    float angle = glm::length(flat) < 1e-15f
                      ? 0.0f
                      : engine::VectorMath::Angle(flat, Vector3(0.0f, 0.0f, 1.0f));
    // The angle between two vectors has no sign, so the right vector supplies the side. Facing +x,
    // right points to -z and the spin is 90; facing -x it points to +z and the 270 becomes -90.
    if (right.z > 0.0f) angle = 360.0f - angle;
    if (angle > 180.0f) angle -= 360.0f;
    if (doLimitSpin) {
        const Vector2 limits = OffsetSpinLimits();
        // Limits may reach past 180 degrees. With limits of 170 and 250 a spin of -170 is the same
        // heading as 190 and is returned as that; without this step it would be clamped to 170.
        if (angle + 360.0f > limits.x && angle + 360.0f < limits.y) return angle + 360.0f;
        if (angle - 360.0f > limits.x && angle - 360.0f < limits.y) return angle - 360.0f;
        angle = Clamp(angle, limits.x, limits.y);
    }
    return angle;
}

float GameCameraThirdPerson::GetPitchAngle(const engine::Transform& t) const {
    const Vector3 forward = t.forward();
    Vector3 level = glm::cross(t.right(), Vector3(0.0f, 1.0f, 0.0f));
    if (glm::dot(level, t.up()) < 0.0f) level = -level;
    float angle = engine::VectorMath::Angle(forward, level);
    if (forward.y > 0.0f) angle = -angle;
    return Clamp(angle, minPitch, maxPitch);
}

// Measured from straight up, so level gives 90 and a pitch of 0, and 30 degrees downward gives 120
// and a pitch of 30. Looking down is positive.
float GameCameraThirdPerson::GetPitchAngle(const Vector3& direction) const {
    const float angle = engine::VectorMath::Angle(direction, Vector3(0.0f, 1.0f, 0.0f));
    return Clamp(-(90.0f - angle), minPitch, maxPitch);
}

Vector2 GameCameraThirdPerson::GenerateTargetAngles(engine::Transform* t) {
    // Returning the present wanted angles makes a blend toward them change nothing.
    if (!t) return {targetSpinAngle, targetPitchAngle};
    const Vector3 direction = t->position() - Transform()->position();
    const engine::Quaternion look = engine::QuaternionMath::LookRotation(direction);
    return {GetSpinAngle(direction, look * Vector3(1.0f, 0.0f, 0.0f)), GetPitchAngle(direction)};
}

// Besides limiting the pitch, narrows the pitch range near the ends of the spin range, which
// rounds off the corners. Spin itself is not clamped to its limits here.
void GameCameraThirdPerson::ClampAngles(float& pitch, float& spin) const {
    pitch = Clamp(pitch, minPitch, maxPitch);
    if (!doLimitSpin || !(edgeCurvature > 0.0f)) return;
    const Vector2 limits = OffsetSpinLimits();
    const float lo = limits.x;
    const float hi = limits.y;
    const float c = Mathf::Clamp01(edgeCurvature);
    const float m = (lo + hi) * 0.5f;
    // Limits of -100 and 100 with a curvature of 0.5 put the inner edges at -50 and 50. A spin of
    // 75 is then halfway into the edge zone, so t is 0.5.
    const float innerLo = lo + c * (m - lo);
    const float innerHi = hi + c * (m - hi);
    float t = 0.0f;
    float inward = 0.0f;
    if (spin < innerLo && innerLo != lo) {
        t = (innerLo - spin) / (innerLo - lo);
        inward = 1.0f;
    } else if (spin > innerHi && innerHi != hi) {
        t = (innerHi - spin) / (innerHi - hi);
        inward = -1.0f;
    }
    if (!(t > 0.0f)) return;
    const float f = Mathf::Clamp01(edgeCurve.Evaluate(t));
    const float centre = (minPitch + maxPitch) * 0.5f;
    // If the curve gives 0.5 for a pitch range of -40 to 60, that range shrinks to -15 to 35.
    const float low = minPitch + (centre - minPitch) * f;
    const float high = maxPitch + (centre - maxPitch) * f;
    const float clamped = Clamp(pitch, low, high);
    // The pitch that is cut off goes into spin toward the middle, so the view slides along the
    // rounded edge: a pitch of 45 cut to 35 takes a spin of 75 to 65.
    spin += inward * std::abs(pitch - clamped);
    pitch = clamped;
}

// ---- Snapping ----

void GameCameraThirdPerson::SnapAngle() {
    isAutoMoving = false;
    actualSpinAngle = targetSpinAngle;
    actualPitchAngle = targetPitchAngle;
    spinLerp.Reset();
    pitchLerp.Reset();
    spinLerp.Update(actualSpinAngle, actualSpinAngle, spinAcceleration);
    pitchLerp.Update(actualPitchAngle, actualPitchAngle, pitchAcceleration);
    // Has to come before the distance is copied below, because it sets normalDistance for the new
    // pitch in one step.
    CalculatePitchInfluence(true);
    distanceInfluence = 0.0f;
    actualDistance = normalDistance;
    // Velocity and last point are reset together; a stale point would turn a teleport into a burst
    // of speed in the next frame.
    targetVelocity = Vector3(0.0f);
    targetVelocityLerp = Vector3Lerp();
    lastTargetPoint = TargetPoint();
    heightChangeInfluence = 0.0f;
}

void GameCameraThirdPerson::SnapBehindTarget(float newDistance) {
    if (const engine::Transform* t = Target())
        targetSpinAngle = GetSpinAngle(t->forward(), t->right());
    targetPitchAngle = 0.0f;
    SnapAngle();
    // Applied after SnapAngle, which sets the distance itself. The given distance can shorten the
    // orbit but not lengthen it, and 0 leaves it alone.
    if (newDistance > 0.0f && newDistance < actualDistance) actualDistance = newDistance;
}

void GameCameraThirdPerson::SnapToCurrentCamera(bool fromRelativePosition) {
    // An override still in place would keep UpdateActualAngles from following the new angles.
    lookAtOverride = nullptr;
    lookAtInfluence = 0.0f;
    lookAtTransitionTotalTime = 0.0f;
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Transform* view = mainCamera ? mainCamera->Transform() : nullptr;
    if (view) {
        // The spin comes either from where the main camera stands relative to the focal point or
        // from where it looks; the pitch is read from its orientation in both cases.
        const Vector3 direction =
            fromRelativePosition ? FocalPosition() - view->position() : view->forward();
        const engine::Quaternion look = engine::QuaternionMath::LookRotation(direction);
        targetSpinAngle = GetSpinAngle(direction, look * Vector3(1.0f, 0.0f, 0.0f));
        targetPitchAngle = GetPitchAngle(*view);
    }
    SnapAngle();
}

void GameCameraThirdPerson::SnapToCurrentCameraSpin(float newPitchAngle) {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (engine::Transform* view = mainCamera ? mainCamera->Transform() : nullptr)
        targetSpinAngle = GetSpinAngle(view->forward(), view->right());
    targetPitchAngle = newPitchAngle;
    SnapAngle();
}

void GameCameraThirdPerson::SnapToOwnCameraAngle() {
    const engine::Transform* own = Transform();
    targetSpinAngle = GetSpinAngle(own->forward(), own->right());
    targetPitchAngle = GetPitchAngle(*own);
    SnapAngle();
}

void GameCameraThirdPerson::SnapToDirection(const Vector3& forward, const Vector3& right) {
    SnapToRotation(GetSpinAngle(forward, right), GetPitchAngle(forward), false);
    SnapAngle();
}

void GameCameraThirdPerson::SnapToRotation(float spin, float pitch, bool relative) {
    lookAtOverride = nullptr;
    lookAtInfluence = 0.0f;
    lookAtTransitionTotalTime = 0.0f;
    if (relative) {
        // Makes the spin relative to the target's heading: 0 is directly behind it, and 90 with a
        // target heading of 30 becomes 120.
        if (const engine::Transform* t = Target()) spin += GetSpinAngle(t->forward(), t->right());
    }
    ClampAngles(pitch, spin);
    actualSpinAngle = targetSpinAngle = spin;
    actualPitchAngle = targetPitchAngle = pitch;
    isAutoMoving = false;
}

void GameCameraThirdPerson::BeginAutoMove(float speed, Vector2 angles, bool relative) {
    // The heading is added once at the start, so a target that turns during the move does not
    // shift the goal.
    if (relative) {
        if (const engine::Transform* t = Target())
            angles.x += GetSpinAngle(t->forward(), t->right());
    }
    autoMoveSpeed = speed;
    autoMoveTargetAngles = angles;
    autoMoveSpinLerp.Reset();
    autoMovePitchLerp.Reset();
    if (speed <= 0.0f) {
        // The angles already contain the target's heading; passing relative on would add it a
        // second time.
        SnapToRotation(angles.x, angles.y, false);
        return;
    }
    isAutoMoving = true;
}

// ---- Look-at ----

void GameCameraThirdPerson::SetLookAtOverride(engine::Transform* t, float transitionTime) {
    if (!t) {
        QVDebug::LogWarning("No LookAt transform set!", this);
        return;
    }
    // Setting the same object again must not restart the transition.
    if (t == lookAtOverride.get()) return;
    lookAtInfluence = 0.0f;
    lookAtOverride = t;
    lookAtTransitionTime = transitionTime > 0.0f ? transitionTime : 0.0f;
    // A total of 0 means no transition is running, and GetOverrideInfluence then gives the
    // override its full weight at once.
    lookAtTransitionTotalTime = lookAtTransitionTime;
}

void GameCameraThirdPerson::ClearLookAtOverride(float transitionTime) {
    if (!lookAtOverride) return;
    lookAtInfluence = 0.0f;
    // The wanted angles were drawn toward the object while the actual ones stood still. Bringing
    // them back lets normal control go on from the orbit the camera is really in.
    targetSpinAngle = actualSpinAngle;
    targetPitchAngle = actualPitchAngle;
    if (transitionTime > 0.0f) {
        // A reverse transition counts up from the negative length to 0.
        lookAtTransitionTime = -transitionTime;
        lookAtTransitionTotalTime = -transitionTime;
    } else {
        lookAtOverride = nullptr;
        lookAtTransitionTotalTime = 0.0f;
        UpdateRotation(0.0f);
    }
}

// Returns the weight of the look-at object and moves the transition's clock on, so it must run
// once per frame; DoUpdate passes the result to the steps that need it.
float GameCameraThirdPerson::GetOverrideInfluence() {
    if (lookAtTransitionTotalTime == 0.0f) return lookAtOverride ? 1.0f : 0.0f;
    const bool forward = lookAtTransitionTotalTime > 0.0f;
    // With 2 seconds in total and 0.5 left the fraction is 0.25. Going in, the curve is read at
    // 0.75; going out, it is read at 0.25 and runs down to 0.
    const float fraction = std::abs(lookAtTransitionTime / lookAtTransitionTotalTime);
    const float influence =
        lookAtCurve.Evaluate(forward && lookAtOverride ? 1.0f - fraction : fraction);
    if (forward) {
        lookAtTransitionTime -= engine::Time::deltaTime();
        if (lookAtTransitionTime <= 0.0f) lookAtTransitionTotalTime = 0.0f;
    } else {
        lookAtTransitionTime += engine::Time::deltaTime();
        if (lookAtTransitionTime >= 0.0f) {
            lookAtTransitionTotalTime = 0.0f;
            // The object is released at the end of the way out, since UpdateRotation needs it for
            // as long as the view still leans toward it.
            lookAtOverride = nullptr;
        }
    }
    return influence;
}

void GameCameraThirdPerson::AddOverrideInfluence(float influence) {
    engine::Transform* object = lookAtOverride.get();
    if (!object) return;
    const Vector2 wanted = GenerateTargetAngles(object);
    targetSpinAngle += (wanted.x - targetSpinAngle) * influence;
    targetPitchAngle += (wanted.y - targetPitchAngle) * influence;
}

// ---- Input ----

bool GameCameraThirdPerson::InAllowedState() const {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler) return false;
    switch (handler->gameState()) {
        case GameState::Normal:
            return true;
        case GameState::DialogOptions:
            return allowConversationControl;
        case GameState::Cutscene:
            return allowCutsceneControl;
        default:
            return false;
    }
}

// Drag control yields input just while a camera drag is going on, from the free aim when the
// cursor is locked and otherwise from the drag, where 50 becomes 0.1.
Vector2 GameCameraThirdPerson::RawInput() {
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return {0.0f, 0.0f};
    if (!isDragControlled) return {input->InputGetAxis(spinAxis), input->InputGetAxis(pitchAxis)};
    if (input->GetDragState() != DragState::_Camera) return {0.0f, 0.0f};
    if (input->IsCursorLocked()) return input->GetFreeAim();
    return input->GetDragVector() / 500.0f;
}

Vector2 GameCameraThirdPerson::FrameInput() {
    if (!InAllowedState()) return {0.0f, 0.0f};
    // The framework's lock, which touch screens keep without locking the device cursor.
    const PlayerInput* reader = KickStarter::playerInput();
    const bool locked = reader ? reader->IsCursorLocked()
                               : engine::Cursor::lockState() == engine::CursorLockMode::Locked;
    if (!locked && requireLockedCursor) return {0.0f, 0.0f};
    Vector2 input = RawInput();
    // The frame's length in steps of 0.02 s. The cap scales with it, so a cap of 10 allows 5 in a
    // frame of 0.01 s.
    const float steps = engine::Time::deltaTime() / 0.02f;
    for (int axis = 0; axis < 2; ++axis) {
        const float cap = maxInput[axis] * steps;
        input[axis] = Clamp(input[axis], -cap, cap);
        // A smoothing of 0.25 moves a quarter of the way from the last input at 0.02 s per frame;
        // 0 turns smoothing off.
        if (inputSmoothing[axis] > 0.0f) {
            input[axis] = lastFrameInput[axis] + (input[axis] - lastFrameInput[axis]) *
                                                     Mathf::Clamp01(steps * inputSmoothing[axis]);
        }
    }
    // Stored before inputInfluence is applied, so that the scaling does not feed back into the
    // next frame's smoothing.
    lastFrameInput = input;
    return input * inputInfluence;
}

void GameCameraThirdPerson::UpdateZoom() {
    if (zoomMethod == ZoomMethod::ButtonControlsFOV) {
        engine::Camera* lens = Camera();
        if (!lens) return;
        const PlayerInput* input = KickStarter::playerInput();
        const bool held = input && input->InputGetButton(zoomAxis);
        // A limit of 0.5 with an original field of view of 60 zooms to 30. Releasing the button,
        // or entering a state without control, eases back to the original.
        const float wanted = held && InAllowedState() ? zoomLimit * originalFOV : originalFOV;
        lens->fieldOfView = zoomLerp.Update(lens->fieldOfView, wanted, zoomSpeed);
    } else if (zoomMethod == ZoomMethod::AxisControlsDistance && InAllowedState()) {
        const PlayerInput* input = KickStarter::playerInput();
        const float axis = input ? input->InputGetAxis(zoomAxis) : 0.0f;
        // A share of the normal distance that CalculateDistance applies: 1 is zoomed out, and a
        // positive axis moves closer until zoomLimit.
        zoomAmount =
            Clamp(zoomAmount - axis * zoomSpeed * engine::Time::deltaTime(), zoomLimit, 1.0f);
    }
}

// ---- The frame ----

void GameCameraThirdPerson::DoUpdate() {
    lookAtInfluence = GetOverrideInfluence();
    Vector2 input{0.0f, 0.0f};
    MainCamera* mainCamera = KickStarter::mainCamera();
    // A camera that is not shown still follows its target, but takes neither zoom nor input.
    if (!mainCamera || mainCamera->attachedCamera() == this) {
        UpdateZoom();
        // Input fades out as the look-at gains weight, so the two don't pull against each other.
        input = FrameInput() * (1.0f - lookAtInfluence);
    }
    AddOverrideInfluence(lookAtInfluence);
    CalculateTargetVelocity();
    AddTargetInfluence(input);
    CalculateDistance();
    // Comes after the target's influence because it clamps the sum of both, and before the pitch
    // influence, which reads the final wanted pitch.
    AddInputInfluence(input);
    CalculatePitchInfluence(false);
    UpdateActualAngles();
    UpdatePosition();
    UpdateRotation(lookAtInfluence);
}

void GameCameraThirdPerson::CalculateTargetVelocity() {
    const float dt = engine::Time::deltaTime();
    // A frame of no length would divide by zero, so the last velocity and point are kept.
    if (!(dt > 0.0f) || !Target()) return;
    const Vector3 point = TargetPoint();
    // Gives the same figure at any frame rate, 0.0004 times the speed in units per second. At 5
    // units per second, 0.1 in 0.02 s and 0.05 in 0.01 s both give 0.002.
    const Vector3 raw = (point - lastTargetPoint) / (dt / 0.02f) / 50.0f;
    targetVelocity = targetVelocityLerp.Update(targetVelocity, raw, targetSpinAcceleration);
    lastTargetPoint = point;
}

void GameCameraThirdPerson::AddTargetInfluence(const Vector2& input) {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler || handler->gameState() == GameState::Cutscene || lookAtOverride) return;
    const float dt = engine::Time::deltaTime();
    if (!Mathf::Approximately(input.x, 0.0f)) {
        // Spin input restarts the delay, so the camera does not swing behind the target while the
        // player is turning the view.
        targetSpinTimer = targetSpinDelay;
    } else {
        targetSpinTimer -= dt;
    }
    if (targetSpinTimer > 0.0f) return;
    if (targetMovementInfluencesSpin && dt > 0.0f) {
        // The velocity is already per step of frame-rate independent length, so the spin per
        // frame scales with the frame time.
        const float sideways = glm::dot(Flat(Transform()->right()), Flat(targetVelocity));
        targetSpinAngle += sideways * targetSpinInfluence * 72000.0f * dt;
    }
    if (targetMovementInfluencesPitch) {
        targetPitchAngle +=
            (targetPitchRestAngle - targetPitchAngle) * Mathf::Clamp01(targetPitchInfluence * dt);
    }
}

void GameCameraThirdPerson::CalculateDistance() {
    // This is the squared velocity. The full influence is reached at about 3.9 units per second,
    // and half that speed gives a quarter of it.
    const float speed = glm::dot(targetVelocity, targetVelocity);
    distanceInfluence = distanceInfluenceLerp.Update(
        distanceInfluence, std::min(1.0f, speed / 0.0000024f), distanceInfluenceAcceleration);
    // Speed replaces the zoom by degrees. With a normal distance of 4, a factor of 1.5 and a zoom
    // of 0.5, the distance is 2 at rest, 6 at full influence and 4 halfway.
    const float wanted = fastDistanceFactor > 0.0f
                             ? distanceInfluence * normalDistance * fastDistanceFactor +
                                   (1.0f - distanceInfluence) * normalDistance * zoomAmount
                             : normalDistance * zoomAmount;
    actualDistance = distanceAcceleration > 0.0f
                         ? distanceLerp.Update(actualDistance, wanted, distanceAcceleration)
                         : wanted;
    if (focalPointIsTarget) focalDistance = actualDistance;
}

void GameCameraThirdPerson::AddInputInfluence(Vector2 input) {
    if (doLimitSpin) {
        const Vector2 limits = OffsetSpinLimits();
        if (input.x < 0.0f && limits.y != 0.0f) {
            const float c = targetSpinAngle / limits.y;
            if (c > 0.9f) input.y *= 1.0f - Mathf::Clamp01(10.0f * c - 9.0f);
        } else if (input.x > 0.0f && limits.x != 0.0f) {
            const float c = targetSpinAngle / limits.x;
            if (c < -0.9f) input.y *= 1.0f - Mathf::Clamp01(10.0f * c - 9.0f);
        }
        // Clamping the wanted spin itself keeps input from piling up beyond a limit, which would
        // have to be undone before the view turned back.
        targetSpinAngle = Clamp(targetSpinAngle + input.x, limits.x, limits.y);
    } else {
        targetSpinAngle += input.x;
    }
    // The share of the pitch range in use, positive toward maxPitch and negative toward a negative
    // minPitch; the zero tests avoid a division by 0.
    float a = 0.0f;
    if (targetPitchAngle > 0.0f) {
        a = maxPitch != 0.0f ? targetPitchAngle / maxPitch : 0.0f;
    } else {
        a = minPitch != 0.0f ? -targetPitchAngle / minPitch : 0.0f;
    }
    // Input is subtracted from the pitch, so opposite signs mean moving toward the limit. The last
    // tenth slows it: at 57 of 60 degrees the share is 0.95 and half the input remains.
    if (input.y * a < 0.0f && std::abs(a) > 0.9f)
        input.y *= 1.0f - Mathf::Clamp01((std::abs(a) - 0.9f) * 10.0f);
    targetPitchAngle -= input.y;
    ClampAngles(targetPitchAngle, targetSpinAngle);
}

void GameCameraThirdPerson::CalculatePitchInfluence(bool instant) {
    RegionInfluence blended = midRegion;
    // With equal pitch limits there is no range to divide by, and the middle region applies alone.
    if (!Mathf::Approximately(minPitch, maxPitch)) {
        // Maps the pitch to 1 at maxPitch, 0 in the middle and -1 at minPitch before the curve. In
        // a range of -30 to 60, a pitch of 37.5 gives 0.5, which a straight curve turns into
        // halfway to the top region.
        const float t = heightOffsetCurve.Evaluate(
            ((maxPitch - targetPitchAngle) / (minPitch - maxPitch) + 0.5f) * 2.0f);
        const RegionInfluence& toward = t > 0.0f ? topRegion : bottomRegion;
        const float f = Mathf::Clamp01(std::abs(t));
        blended.heightOffset =
            midRegion.heightOffset + (toward.heightOffset - midRegion.heightOffset) * f;
        blended.distance = midRegion.distance + (toward.distance - midRegion.distance) * f;
    }
    // A snap takes the region's values at once, while a running frame of 0.02 s closes a fifth of
    // the gap.
    const float factor = instant ? 1.0f : Mathf::Clamp01(10.0f * engine::Time::deltaTime());
    pivotHeightOffset += (blended.heightOffset - pivotHeightOffset) * factor;
    normalDistance += (blended.distance - normalDistance) * factor;
}

void GameCameraThirdPerson::UpdateActualAngles() {
    const float dt = engine::Time::deltaTime();
    // Adding or removing whole turns first makes the move take the shorter way: from 170 to -170
    // the goal becomes 190, a turn of 20 degrees instead of 340.
    if (isAutoMoving) {
        while (autoMoveTargetAngles.x - actualSpinAngle > 180.0f) autoMoveTargetAngles.x -= 360.0f;
        while (autoMoveTargetAngles.x - actualSpinAngle < -180.0f) autoMoveTargetAngles.x += 360.0f;
        actualSpinAngle =
            autoMoveSpinLerp.Update(actualSpinAngle, autoMoveTargetAngles.x, autoMoveSpeed);
        actualPitchAngle =
            autoMovePitchLerp.Update(actualPitchAngle, autoMoveTargetAngles.y, autoMoveSpeed);
        // The wanted angles are carried along, so control resumes from where the move ends without
        // a jump.
        targetSpinAngle = actualSpinAngle;
        targetPitchAngle = actualPitchAngle;
        if (Mathf::Approximately(actualSpinAngle, autoMoveTargetAngles.x) &&
            Mathf::Approximately(actualPitchAngle, autoMoveTargetAngles.y)) {
            isAutoMoving = false;
            spinLerp.Reset();
            pitchLerp.Reset();
        }
        return;
    }
    // The orbit angles stand still during a look-at; UpdateRotation does the turning, and the
    // position keeps following the target.
    if (lookAtOverride) return;
    actualSpinAngle = spinAcceleration > 0.0f
                          ? spinLerp.Update(actualSpinAngle, targetSpinAngle, spinAcceleration)
                          : targetSpinAngle;
    if (doLimitSpin) {
        const Vector2 limits = OffsetSpinLimits();
        actualSpinAngle = Clamp(actualSpinAngle, limits.x, limits.y);
    }
    // Moving up or down tilts the view along: falling at 1 unit per second is a velocity of
    // -0.0004 and adds 8 degrees of downward pitch, rising subtracts as much.
    heightChangeInfluence +=
        (-20000.0f * targetVelocity.y - heightChangeInfluence) * Mathf::Clamp01(5.0f * dt);
    heightChangeInfluence = std::max(heightChangeInfluence, -heightChangeInfluenceLimit);
    const float wantedPitch = targetPitchAngle + heightChangeInfluence;
    actualPitchAngle = pitchAcceleration > 0.0f
                           ? pitchLerp.Update(actualPitchAngle, wantedPitch, pitchAcceleration)
                           : wantedPitch;
    // The height influence was added after the wanted pitch had been limited, so the limits are
    // applied again.
    ClampAngles(actualPitchAngle, actualSpinAngle);
}

void GameCameraThirdPerson::UpdatePosition() {
    engine::Transform* own = Transform();
    const engine::Quaternion rotation =
        engine::QuaternionFromEuler({actualPitchAngle, actualSpinAngle, 0.0f});
    const Vector3 forward = rotation * Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 focal = FocalPosition();
    float distance = actualDistance;
    bool blocked = false;
    if (detectCollisions) {
        // Swept from the focal point backward, so the hit is the obstacle nearest to the target.
        if (auto hit = engine::Physics::SphereCast(focal, kSphereRadius, -forward,
                                                   maxRaycastDistance, collisionLayerMask)) {
            // With a hit at 3 and a separator of 0.2, a distance of 4 becomes 2.8. The camera is
            // not pushed closer than minimumDistance, even if the wall is nearer.
            distance = std::min(distance, std::max(minimumDistance, hit->distance - wallSeparator));
            blocked = true;
        }
    }
    own->position(focal - forward * distance);

    if (!Mathf::Approximately(horizontalOffset, 0.0f)) {
        // The offset is applied to a lens on a separate object; moving the orbiting object itself
        // would change the orbit.
        if (engine::Transform* lens = CameraTransform(); lens && lens != own) {
            const Vector3 local(horizontalOffset, 0.0f, 0.0f);
            if (!detectCollisions) {
                lens->localPosition(local);
            } else {
                own->rotation(rotation);
                // The first sweep covered the centre line alone, and the step to the side could
                // still end in a wall, so the way to the shifted place is swept as well.
                const Vector3 shifted = own->position() + rotation * local;
                const Vector3 toShifted = shifted - focal;
                const float length = glm::length(toShifted);
                std::optional<engine::RaycastHit> hit;
                if (length > 0.0f) {
                    hit = engine::Physics::SphereCast(focal, kSphereRadius, toShifted / length,
                                                      length, collisionLayerMask);
                }
                if (hit) {
                    const float along = std::max(minimumDistance, hit->distance - wallSeparator);
                    // Pulled in along the line from the focal point to the shifted place, so the
                    // sideways offset shrinks together with the distance.
                    lens->position(focal + toShifted / length * along);
                } else {
                    lens->localPosition(local);
                }
            }
        }
    }
    if (!blocked && targetIsPlayer) {
        if (Player* player = KickStarter::player()) player->Show();
    }
}

// The direction comes from the position just set, not from the angles, so this has to run after
// UpdatePosition.
void GameCameraThirdPerson::UpdateRotation(float influence) {
    engine::Transform* own = Transform();
    const Vector3 focal = FocalPosition();
    Vector3 forward = own->forward();
    // A negative distance puts the camera in front of the focal point, where looking away from
    // that point keeps the orbit's forward direction.
    if (normalDistance < 0.0f) {
        if (own->position() != focal) forward = glm::normalize(own->position() - focal);
    } else if (Target()) {
        // At the focal point itself there is no direction to normalise, and the previous one
        // stays.
        if (own->position() != focal) forward = glm::normalize(focal - own->position());
    }
    if (engine::Transform* object = lookAtOverride.get()) {
        const Vector3 toObject = object->position() - own->position();
        if (glm::dot(toObject, toObject) > 0.0f) {
            const Vector3 mixed = glm::mix(forward, glm::normalize(toObject), influence);
            // Exactly opposite directions cancel out at half influence; the unmixed direction is
            // kept then.
            if (glm::dot(mixed, mixed) > 0.0f) forward = glm::normalize(mixed);
        }
    }
    own->rotation(engine::QuaternionMath::LookRotation(forward));
}

}  // namespace QV

/*
 * Runs one timed input challenge at a time. A start method checks its arguments, stores what its
 * kind needs and calls Setup, which resets the shared counters, sets the deadline and announces
 * the beginning. From then on UpdateQTE has to run once per frame: it loses the event when the
 * deadline has passed, and otherwise hands over to the update for the current kind, which may call
 * Win or Lose. endTime is the switch the rest hangs on: above 0 an event is active, and each way
 * of ending sets it back to 0.
 */
#include "qv/control/PlayerQTE.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Input is read through the input reader, so that its hooks and simulated inputs reach the
// event as they reach the rest of the game; without one nothing is pressed.
const PlayerInput* Reader() {
    return KickStarter::playerInput();
}

// Counts a finger that went down in an earlier frame as well, which a hold needs; TouchBegan sees
// only new touches.
bool AnyTouch() {
    const PlayerInput* input = Reader();
    return input && input->InputTouchCount() > 0;
}

// A touch that began this frame: one finger mashing counts each tap.
bool TouchBegan() {
    const PlayerInput* input = Reader();
    // Without a reader the count is 0, so the loop below never reaches the null pointer.
    const int count = input ? input->InputTouchCount() : 0;
    for (int i = 0; i < count; ++i) {
        if (input->InputTouchPhase(i) == engine::TouchPhase::Began) return true;
    }
    return false;
}

bool ButtonDown(const engine::InputName& name) {
    const PlayerInput* input = Reader();
    return input && input->InputGetButtonDown(name);
}

bool ButtonHeld(const engine::InputName& name) {
    const PlayerInput* input = Reader();
    return input && input->InputGetButton(name);
}

float AxisValue(const engine::InputName& name) {
    const PlayerInput* input = Reader();
    return input ? input->InputGetAxis(name) : 0.0f;
}

bool AnyKeyDown() {
    const PlayerInput* input = Reader();
    return input && input->InputAnyKeyDown();
}

// True without a reader; AnyKeyDown is false in that case, so a wrong key cannot lose the event
// then.
bool MouseStateIsNormal() {
    const PlayerInput* input = KickStarter::playerInput();
    return !input || input->GetMouseState() == MouseState::Normal;
}

// Animators that know states play the named one; a parameter-only animator ignores it.
template <class A>
void PlayState(A& animator, std::string_view stateName) {
    // The test has to sit in a template: there an animator type without Play makes the condition
    // false, while in ordinary code the same expression would not compile.
    if constexpr (requires { animator.Play(stateName); }) animator.Play(stateName);
}

}  // namespace

// ---- Starting ----

std::string PlayerQTE::ResolveInputName(const std::string& name) const {
    // Only an empty name under the touch method becomes the tap name. Under other methods it stays
    // empty, and CanStart then refuses it.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (name.empty() && settings && settings->inputMethod == InputMethod::TouchScreen)
        return touchScreenTap;
    return name;
}

// Called before a start method changes any field, so a refused start leaves a running event as it
// was.
bool PlayerQTE::CanStart(const std::string& name, float duration, const char* kind) const {
    if (name.empty()) {
        QVDebug::LogWarning(std::string("Cannot start a ") + kind + " QTE without an input name.",
                            gameObject());
        return false;
    }
    // A negative duration (the quick-time action's -1) has no time limit.
    if (!(duration > 0.0f) && !(duration < 0.0f)) {
        // Both comparisons above are false for 0 and also for NaN, so either one ends up here.
        QVDebug::LogWarning(std::string("Cannot start a ") + kind + " QTE with a duration of 0.",
                            gameObject());
        return false;
    }
    return true;
}

void PlayerQTE::Setup(QTEType type, const std::string& name, float duration, float threshold,
                      engine::Animator* newAnimator, bool newWrongKeyFails) {
    // Clears what the previous event left behind, so that its presses and times do not count
    // toward this one.
    progress = 0.0f;
    qteState = QTEState::Running;
    qteType = type;
    inputName = name;
    input_ = engine::InputName(name);
    animator = newAnimator;
    wrongKeyFails = newWrongKeyFails;
    numPresses = 0;
    startTime = engine::Time::time();
    // 0 stands for "no press yet"; the hold and mash updates test for it before they use the time.
    lastPressTime = 0.0f;
    axisThreshold = threshold;
    isIndefinite = duration < 0.0f;
    // An infinite end keeps endTime above 0, so the event counts as active, and the clock can
    // never pass it. With a limit, a start at 12 s and a duration of 3 give an end at 15 s.
    endTime = isIndefinite ? std::numeric_limits<float>::infinity() : startTime + duration;
    // Comes last, so that listeners find the new event fully set up.
    EventManager::Call_OnQTEBegin(type, inputName, duration);
}

void PlayerQTE::StartSinglePressQTE(const std::string& name, float duration,
                                    engine::Animator* newAnimator, bool newWrongKeyFails) {
    const std::string resolved = ResolveInputName(name);
    if (!CanStart(resolved, duration, "single-press")) return;
    Setup(QTEType::SingleKeypress, resolved, duration, 0.0f, newAnimator, newWrongKeyFails);
}

void PlayerQTE::StartHoldKeyQTE(const std::string& name, float duration, float newHoldDuration,
                                QTEHoldReleaseBehaviour releaseBehaviour,
                                engine::Animator* newAnimator, bool newWrongKeyFails) {
    const std::string resolved = ResolveInputName(name);
    if (!CanStart(resolved, duration, "hold-key")) return;
    // Progress divides by the hold time.
    if (!(newHoldDuration > 0.0f)) {
        QVDebug::LogWarning("Cannot start a hold-key QTE with a hold duration of 0 or less.",
                            gameObject());
        return;
    }
    // A negative duration must stay out of the minimum: with a hold of 2 and a duration of -1 it
    // would give -1. With a limit of 3, a hold of 5 is cut to 3.
    holdDuration = duration < 0.0f ? newHoldDuration : std::min(newHoldDuration, duration);
    qteHoldReleaseBehaviour = releaseBehaviour;
    Setup(QTEType::HoldKey, resolved, duration, 0.0f, newAnimator, newWrongKeyFails);
}

void PlayerQTE::StartButtonMashQTE(const std::string& name, float duration, int newTargetPresses,
                                   bool newDoCooldown, float newCooldownTime,
                                   engine::Animator* newAnimator, bool newWrongKeyFails) {
    const std::string resolved = ResolveInputName(name);
    if (!CanStart(resolved, duration, "button-mash")) return;
    // Progress divides by the target.
    if (newTargetPresses < 1) {
        QVDebug::LogWarning("Cannot start a button-mash QTE with a target of fewer than 1 press.",
                            gameObject());
        return;
    }
    // Stored before Setup, because Setup announces the beginning and listeners may ask for the
    // progress, which divides by the target.
    targetPresses = newTargetPresses;
    doCooldown = newDoCooldown;
    cooldownTime = newCooldownTime;
    // Lets the very first press count without a frame of release before it.
    canMash = true;
    Setup(QTEType::ButtonMash, resolved, duration, 0.0f, newAnimator, newWrongKeyFails);
}

void PlayerQTE::StartSingleAxisQTE(const std::string& name, float duration, float threshold,
                                   engine::Animator* newAnimator, bool newWrongKeyFails) {
    // An axis has no touch stand-in.
    if (!CanStart(name, duration, "single-axis")) return;
    Setup(QTEType::SingleAxis, name, duration, threshold, newAnimator, newWrongKeyFails);
}

void PlayerQTE::StartThumbstickRotationQTE(const std::string& horizontalInputName,
                                           const std::string& newVerticalInputName, float duration,
                                           float newTargetRotations, bool isClockwise,
                                           engine::Animator* newAnimator, bool newWrongKeyFails) {
    if (!CanStart(horizontalInputName, duration, "thumbstick-rotation") ||
        !CanStart(newVerticalInputName, duration, "thumbstick-rotation")) {
        return;
    }
    if (!(newTargetRotations > 0.0f)) {
        QVDebug::LogWarning("Cannot start a thumbstick-rotation QTE without a target above 0.",
                            gameObject());
        return;
    }
    verticalInputName = newVerticalInputName;
    verticalInput_ = engine::InputName(newVerticalInputName);
    rotationIsClockwise = isClockwise;
    // The caller gives a positive number of turns and the sign carries the direction: 2 turns
    // anticlockwise are stored as -2. UpdateThumbstickRotation and GetProgress rely on this sign.
    targetRotations = isClockwise ? newTargetRotations : -newTargetRotations;
    currentRotations = 0.0f;
    maxRotation = 0.0f;
    lastFrameRotationInput = engine::Vector2(0.0f);
    // The 0.2 is compared with the squared length of the stick vector, so the stick counts as
    // turned from a length of about 0.45.
    Setup(QTEType::ThumbstickRotation, horizontalInputName, duration, 0.2f, newAnimator,
          newWrongKeyFails);
}

// ---- Queries and control ----

float PlayerQTE::GetRemainingTimeFactor() const {
    // Falls from 1 at the start to 0 at the deadline. A 4 s event gives 0.75 after 1 s. Without an
    // active event, or without a time limit, it stays 1, which also keeps the infinite end out of
    // the division.
    const float now = engine::Time::time();
    if (!QTEIsActive() || isIndefinite || !(startTime < now)) return 1.0f;
    if (now >= endTime) return 0.0f;
    return 1.0f - (now - startTime) / (endTime - startTime);
}

float PlayerQTE::GetProgress() {
    // A finished event reports 1 whether it was won or lost; GetState tells the two apart.
    if (qteState == QTEState::Win || qteState == QTEState::Lose) {
        progress = 1.0f;
    } else if (qteState == QTEState::None) {
        progress = 0.0f;
    } else if (QTEIsActive()) {
        switch (qteType) {
            case QTEType::ThumbstickRotation:
                // Target and current turns share a sign in the right direction, so the quotient is
                // positive for both: -0.5 of -2 gives 0.25. Turning the wrong way gives a negative
                // value, which is clamped to 0.
                progress = std::clamp(currentRotations / targetRotations, 0.0f, 1.0f);
                break;
            case QTEType::ButtonMash:
                progress = static_cast<float>(numPresses) / static_cast<float>(targetPresses);
                break;
            case QTEType::HoldKey:
                // The time since lastPressTime is the time held so far. UpdateHoldKey shifts
                // lastPressTime while the input is released, so this formula needs no case for
                // that.
                progress = lastPressTime > 0.0f
                               ? (engine::Time::time() - lastPressTime) / holdDuration
                               : 0.0f;
                break;
            // A single press or axis push has no partial progress and keeps the 0 from Setup until
            // it ends.
            default:
                break;
        }
    }
    return progress;
}

void PlayerQTE::PlayAnimation(const char* stateName) {
    if (engine::Animator* a = animator.get()) PlayState(*a, stateName);
}

void PlayerQTE::Win() {
    PlayAnimation("Win");
    qteState = QTEState::Win;
    // Makes the event inactive before the end is announced, so a listener may start the next event
    // without having its deadline wiped here.
    endTime = 0.0f;
    EventManager::Call_OnQTEEnd(qteType, true);
}

void PlayerQTE::Lose() {
    qteState = QTEState::Lose;
    endTime = 0.0f;
    PlayAnimation("Lose");
    EventManager::Call_OnQTEEnd(qteType, false);
}

// Ends the event as won, but without the animation and the end notice that Win gives.
void PlayerQTE::SkipQTE() {
    endTime = 0.0f;
    qteState = QTEState::Win;
}

// Drops the event with no result: the state returns to None, and neither an animation nor an end
// notice follows.
void PlayerQTE::KillQTE() {
    endTime = 0.0f;
    qteState = QTEState::None;
}

// ---- Each frame ----

void PlayerQTE::UpdateQTE() {
    // 0 means no active event, so this is cheap to call in every frame.
    if (!(endTime > 0.0f)) return;
    // The deadline is tested before the input, so a press in the first frame after it comes too
    // late.
    if (engine::Time::time() > endTime) {
        Lose();
        return;
    }
    switch (qteType) {
        case QTEType::SingleKeypress:
            UpdateSingleKeypress();
            break;
        case QTEType::HoldKey:
            UpdateHoldKey();
            break;
        case QTEType::ButtonMash:
            UpdateButtonMash();
            break;
        case QTEType::SingleAxis:
            UpdateSingleAxis();
            break;
        case QTEType::ThumbstickRotation:
            UpdateThumbstickRotation();
            break;
    }
}

void PlayerQTE::UpdateSingleKeypress() {
    if (IsTouchInput()) {
        if (AnyTouch()) Win();
        return;
    }
    if (ButtonDown(input_)) {
        // The right input is tested first, so pressing it together with another key still wins.
        Win();
    } else if (wrongKeyFails && AnyKeyDown() && MouseStateIsNormal()) {
        Lose();
    }
}

void PlayerQTE::UpdateHoldKey() {
    const float now = engine::Time::time();
    const bool held = IsTouchInput() ? AnyTouch() : ButtonHeld(input_);
    if (held) {
        // The first held frame only starts the clock. After a release under Preserve or Cooldown
        // the time may still be set, and the hold then goes on from there.
        if (!(lastPressTime > 0.0f)) {
            lastPressTime = now;
        } else if (now > lastPressTime + holdDuration) {
            Win();
            return;
        }
    } else {
        // The reader has no "any key held": the device answers.
        if (!IsTouchInput() && wrongKeyFails && engine::Input::anyKey()) {
            Lose();
            return;
        }
        if (lastPressTime > 0.0f) {
            const float dt = engine::Time::deltaTime();
            switch (qteHoldReleaseBehaviour) {
                case QTEHoldReleaseBehaviour::Reset:
                    // A release starts the hold again: tapping twice is no hold.
                    lastPressTime = 0.0f;
                    break;
                case QTEHoldReleaseBehaviour::Preserve:
                    // Moving the start along with the clock keeps the time held unchanged: 1.5 s
                    // at release is still 1.5 s when the input is pressed again.
                    lastPressTime += dt;
                    break;
                case QTEHoldReleaseBehaviour::Cooldown:
                    // The clock gains dt while the start gains two, so the time held shrinks as
                    // fast as it grew: 1 s held and 0.4 s released leave 0.6 s. Once the start
                    // catches up with the clock nothing is left, and the hold is cleared.
                    lastPressTime += 2.0f * dt;
                    if (lastPressTime >= now) lastPressTime = 0.0f;
                    break;
                case QTEHoldReleaseBehaviour::Fail:
                    Lose();
                    // Leaves the method at once, as the code below would still set the animator
                    // for an event that has ended.
                    return;
            }
        } else {
            lastPressTime = 0.0f;
        }
    }
    if (engine::Animator* a = animator.get()) a->SetBool("Held", lastPressTime > 0.0f);
}

void PlayerQTE::UpdateButtonMash() {
    const float now = engine::Time::time();
    const bool pressed = IsTouchInput() ? TouchBegan() : ButtonDown(input_);
    if (pressed) {
        // A press counts only after a frame without one, which sets canMash again.
        if (canMash) {
            ++numPresses;
            lastPressTime = now;
            PlayAnimation("Hit");
            canMash = false;
        }
    } else {
        canMash = true;
        // Each full cooldownTime without a press takes one press away. Resetting lastPressTime
        // makes the next loss wait just as long: with 0.5 s, a pause of a little over 1 s costs
        // two presses. The count never falls below 0.
        if (doCooldown && lastPressTime > 0.0f && now > lastPressTime + cooldownTime) {
            numPresses = std::max(0, numPresses - 1);
            lastPressTime = now;
        }
    }
    if (!IsTouchInput() && wrongKeyFails && !pressed && AnyKeyDown()) {
        Lose();
        // Without this return, an event lost in this frame could go on to the win test below.
        return;
    }
    if (numPresses >= targetPresses) Win();
}

void PlayerQTE::UpdateSingleAxis() {
    const float v = AxisValue(input_);
    const float t = axisThreshold;
    // The sign of the threshold sets the direction. With 0.5 the axis wins above 0.5 and a push
    // below -0.5 is the wrong way; with -0.5 both are mirrored.
    if ((t > 0.0f && v > t) || (t < 0.0f && v < t)) {
        Win();
    } else if (wrongKeyFails && ((t > 0.0f && v < -t) || (t < 0.0f && v > -t))) {
        Lose();
    }
}

void PlayerQTE::UpdateThumbstickRotation() {
    const engine::Vector2 stick(AxisValue(input_), AxisValue(verticalInput_));
    // Near the centre the direction of the stick means little, so the turn is dropped and counting
    // starts from 0 at the next push.
    if (glm::dot(stick, stick) <= axisThreshold) {
        currentRotations = 0.0f;
        lastFrameRotationInput = engine::Vector2(0.0f);
        return;
    }
    // The first frame away from the centre only records a direction, since no angle can be
    // measured from a zero vector.
    if (lastFrameRotationInput == engine::Vector2(0.0f)) {
        lastFrameRotationInput = stick;
        return;
    }
    float angle = QuelGame::SignedAngle(stick, lastFrameRotationInput);
    // Takes the short way round between two frames: 350 degrees becomes -10. A step is therefore
    // read correctly only while the stick turns less than half a circle per frame.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    // Counts in full circles, so a quarter turn adds 0.25. The signs of the targets make clockwise
    // the positive direction.
    currentRotations += angle / 360.0f;

    if (rotationIsClockwise) {
        maxRotation = std::max(maxRotation, currentRotations);
        if (currentRotations > targetRotations) {
            Win();
            return;
        }
        // maxRotation holds the furthest point reached. Slipping back by up to 0.15 of a circle,
        // 54 degrees, is tolerated; after reaching 0.6, a fall below 0.45 loses.
        if (wrongKeyFails && currentRotations < maxRotation - 0.15f) {
            Lose();
            return;
        }
    } else {
        // Anticlockwise turns count downward, so the furthest point is the minimum and the tests
        // are mirrored.
        maxRotation = std::min(maxRotation, currentRotations);
        if (currentRotations < targetRotations) {
            Win();
            return;
        }
        if (wrongKeyFails && currentRotations > maxRotation + 0.15f) {
            Lose();
            return;
        }
    }
    lastFrameRotationInput = stick;
}

}  // namespace QV

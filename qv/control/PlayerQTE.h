#pragma once
// Quick-time events, one at a time: within a time limit (or none) the player must press a button
// once, hold it, mash it, push an axis past a threshold, or turn a thumbstick full circles. The
// scene component reports the state and progress, can drive an animator, and announces the
// begin and end.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputName.h"
#include "engine/math/MathTypes.h"
#include "qv/control/QTEType.h"

namespace engine {
class Animator;
}

namespace QV {

enum class QTEState { None = 0, Win = 1, Lose = 2, Running = 3 };
QV_ENUM_TABLE(QTEState, {QTEState::None, "None"}, {QTEState::Win, "Win"}, {QTEState::Lose, "Lose"},
              {QTEState::Running, "Running"})

enum class QTEHoldReleaseBehaviour { Reset = 0, Preserve = 1, Cooldown = 2, Fail = 3 };
QV_ENUM_TABLE(QTEHoldReleaseBehaviour, {QTEHoldReleaseBehaviour::Reset, "Reset"},
              {QTEHoldReleaseBehaviour::Preserve, "Preserve"},
              {QTEHoldReleaseBehaviour::Cooldown, "Cooldown"},
              {QTEHoldReleaseBehaviour::Fail, "Fail"})

class PlayerQTE : public engine::Behaviour {
public:
    // The input name that stands for any touch on the screen.
    static constexpr const char* touchScreenTap = "TOUCHSCREENTAP";

    QTEState qteState = QTEState::None;
    QTEType qteType = QTEType::SingleKeypress;
    QTEHoldReleaseBehaviour qteHoldReleaseBehaviour = QTEHoldReleaseBehaviour::Reset;
    std::string inputName;
    std::string verticalInputName;
    engine::Ref<engine::Animator> animator;
    bool wrongKeyFails = false;
    float startTime = 0.0f;
    // Above 0 while an event is active.
    float endTime = 0.0f;
    bool isIndefinite = false;
    float holdDuration = 0.0f;
    float lastPressTime = 0.0f;
    int targetPresses = 0;
    int numPresses = 0;
    bool canMash = false;
    bool doCooldown = false;
    float cooldownTime = 0.0f;
    float axisThreshold = 0.0f;
    bool rotationIsClockwise = false;
    // Negative for anticlockwise.
    float targetRotations = 0.0f;
    float currentRotations = 0.0f;
    float maxRotation = 0.0f;
    engine::Vector2 lastFrameRotationInput{0.0f, 0.0f};
    float progress = 0.0f;

    virtual ~PlayerQTE() = default;

    // Each start needs an input name and a duration other than 0; a negative duration (-1)
    // runs the event with no time limit.
    void StartSinglePressQTE(const std::string& inputName, float duration,
                             engine::Animator* animator = nullptr, bool wrongKeyFails = false);
    void StartHoldKeyQTE(const std::string& inputName, float duration, float holdDuration,
                         QTEHoldReleaseBehaviour releaseBehaviour,
                         engine::Animator* animator = nullptr, bool wrongKeyFails = false);
    void StartButtonMashQTE(const std::string& inputName, float duration, int targetPresses,
                            bool doCooldown, float cooldownTime,
                            engine::Animator* animator = nullptr, bool wrongKeyFails = false);
    void StartSingleAxisQTE(const std::string& inputName, float duration, float axisThreshold,
                            engine::Animator* animator = nullptr, bool wrongKeyFails = false);
    void StartThumbstickRotationQTE(const std::string& horizontalInputName,
                                    const std::string& verticalInputName, float duration,
                                    float targetRotations, bool isClockwise,
                                    engine::Animator* animator = nullptr,
                                    bool wrongKeyFails = false);

    QTEState GetState() const { return qteState; }
    bool QTEIsActive() const { return endTime > 0.0f; }
    float GetRemainingTimeFactor() const;
    float GetProgress();

    virtual void Win();
    virtual void Lose();
    void SkipQTE();
    void KillQTE();

    // Once per frame, from the frame driver.
    void UpdateQTE();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // The input name for a start: a touch under the touch input method, else the name.
    std::string ResolveInputName(const std::string& name) const;
    bool CanStart(const std::string& name, float duration, const char* kind) const;
    void Setup(QTEType type, const std::string& name, float duration, float threshold,
               engine::Animator* animator, bool wrongKeyFails);
    bool IsTouchInput() const { return inputName == touchScreenTap; }
    void UpdateSingleKeypress();
    void UpdateHoldKey();
    void UpdateButtonMash();
    void UpdateSingleAxis();
    void UpdateThumbstickRotation();
    void PlayAnimation(const char* stateName);

    engine::InputName input_;
    engine::InputName verticalInput_;
};

}  // namespace QV

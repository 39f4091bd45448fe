#pragma once
// The smoothing records (FloatLerp, Vector2Lerp, Vector3Lerp, QuaternionLerp) and the run
// they share: from the value at the moment the target last changed to the target, eased out
// (or linear), advancing by game time so a paused clock holds the value.

#include <algorithm>

#include "engine/math/MathTypes.h"
#include "qv/core/FloatLerp.h"
#include "qv/core/QuaternionLerp.h"
#include "qv/core/Vector2Lerp.h"
#include "qv/core/Vector3Lerp.h"

namespace QV {

class LerpUtils {
public:
    LerpUtils() = delete;

    using FloatLerp = QV::FloatLerp;
    using Vector2Lerp = QV::Vector2Lerp;
    using Vector3Lerp = QV::Vector3Lerp;
    using QuaternionLerp = QV::QuaternionLerp;

    // "The same value" for each kind, with the engine's tolerances.
    static bool Approximately(float a, float b);
    static bool Approximately(const engine::Vector2& a, const engine::Vector2& b);
    static bool Approximately(const engine::Vector3& a, const engine::Vector3& b);
    static bool Approximately(const engine::Quaternion& a, const engine::Quaternion& b);

    // The run's factor for its progress: the progress itself, or a quadratic ease-out.
    static float EasedFactor(float percentageComplete, bool linearMotion);
    // This frame's progress step.
    static float ProgressStep(float moveSpeed);

    template <class Record, class T, class Mix>
    static T Step(Record& r, const T& current, const T& newTarget, float newMoveSpeed, Mix mix) {
        if (Approximately(current, newTarget)) return Stop(r, current, newTarget);
        if (!(r.isRunning && Approximately(r.targetValue, newTarget) &&
              r.moveSpeed == newMoveSpeed)) {
            r.moveSpeed = newMoveSpeed;
            r.startValue = current;
            r.targetValue = newTarget;
            r.percentageComplete = 0.0f;
            r.isRunning = true;
        }
        if (r.percentageComplete <= 1.0f) {
            r.percentageComplete = std::min(1.0f, r.percentageComplete + ProgressStep(r.moveSpeed));
        }
        if (r.percentageComplete < 1.0f) {
            return mix(r.startValue, r.targetValue,
                       EasedFactor(r.percentageComplete, r.linearMotion));
        }
        return Stop(r, current, r.targetValue);
    }

    template <class Record, class T>
    static T Stop(Record& r, const T& current, const T& target) {
        if (!r.isRunning) return current;
        r.isRunning = false;
        return target;
    }
};

}  // namespace QV

#pragma once
// Eases a rotation toward a target over a time set by a speed, restarting by itself when the
// target or speed changes. Call Update every frame.

#include "engine/math/MathTypes.h"

namespace QV {

class QuaternionLerp {
public:
    explicit QuaternionLerp(bool linearMotion = false, bool useSlerp = false)
        : linearMotion(linearMotion), useSlerp(useSlerp) {}

    bool linearMotion;
    // Spherical instead of normalised linear interpolation.
    bool useSlerp;
    float moveSpeed = 0.0f;
    bool isRunning = false;
    float percentageComplete = 0.0f;
    engine::Quaternion startValue{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion targetValue{1.0f, 0.0f, 0.0f, 0.0f};

    // The rotation for this frame. A speed of 1 takes two seconds of game time.
    engine::Quaternion Update(const engine::Quaternion& current,
                              const engine::Quaternion& newTarget, float newMoveSpeed);
    // Stops: the target when a run was going on, else current.
    engine::Quaternion End(const engine::Quaternion& current, const engine::Quaternion& target);
};

}  // namespace QV

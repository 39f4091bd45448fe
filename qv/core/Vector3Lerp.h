#pragma once
// Eases a vector3 value toward a target over a time set by a speed, restarting by itself when the
// target or speed changes. Call Update every frame.

#include "engine/math/MathTypes.h"

namespace QV {

class Vector3Lerp {
public:
    explicit Vector3Lerp(bool linearMotion = false) : linearMotion(linearMotion) {}

    bool linearMotion;
    float moveSpeed = 0.0f;
    bool isRunning = false;
    float percentageComplete = 0.0f;
    engine::Vector3 startValue{0.0f};
    engine::Vector3 targetValue{0.0f};

    // The value for this frame. A speed of 1 takes two seconds of game time.
    engine::Vector3 Update(const engine::Vector3& current, const engine::Vector3& newTarget,
                           float newMoveSpeed);
    // Stops: the target when a run was going on, else current.
    engine::Vector3 End(const engine::Vector3& current, const engine::Vector3& target);
};

}  // namespace QV

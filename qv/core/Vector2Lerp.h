#pragma once
// Eases a vector2 value toward a target over a time set by a speed, restarting by itself when the
// target or speed changes. Call Update every frame.

#include "engine/math/MathTypes.h"

namespace QV {

class Vector2Lerp {
public:
    explicit Vector2Lerp(bool linearMotion = false) : linearMotion(linearMotion) {}

    bool linearMotion;
    float moveSpeed = 0.0f;
    bool isRunning = false;
    float percentageComplete = 0.0f;
    engine::Vector2 startValue{0.0f};
    engine::Vector2 targetValue{0.0f};

    // The value for this frame. A speed of 1 takes two seconds of game time.
    engine::Vector2 Update(const engine::Vector2& current, const engine::Vector2& newTarget,
                           float newMoveSpeed);
    // Stops: the target when a run was going on, else current.
    engine::Vector2 End(const engine::Vector2& current, const engine::Vector2& target);
};

}  // namespace QV

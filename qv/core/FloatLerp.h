#pragma once
// Eases a float value toward a target over a time set by a speed, restarting by itself when the
// target or speed changes. Call Update every frame.

namespace QV {

class FloatLerp {
public:
    explicit FloatLerp(bool linearMotion = false) : linearMotion(linearMotion) {}

    bool linearMotion;
    float moveSpeed = 0.0f;
    bool isRunning = false;
    float percentageComplete = 0.0f;
    float startValue = 0.0f;
    float targetValue = 0.0f;

    // The value for this frame. A speed of 1 takes two seconds of game time.
    float Update(float current, float newTarget, float newMoveSpeed);
    // Stops: the target when a run was going on, else current.
    float End(float current, float target);
    // Stops; the next Update starts a new run.
    void Reset() { isRunning = false; }
};

}  // namespace QV

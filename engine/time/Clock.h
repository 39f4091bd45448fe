#pragma once
// The virtual game clock. The host owns one and advances it once per frame: headless runs by a
// fixed frame time, the window by real elapsed time. Nothing else reads the wall clock, so runs
// repeat exactly and tests set time as they like.

namespace engine {

class Clock {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kMinimumFixedDeltaTime = 0.0001f;
    // A frame runs at most this many fixed steps; game time beyond them is dropped, so a huge
    // time scale slows the simulation instead of stalling the frame. With the default step it
    // covers the longest frame at nearly six times normal speed.
    static constexpr int kMaximumFixedStepsPerFrame = 100;

    // The clock that Time reads; set by the host.
    static Clock* Current();
    static void SetCurrent(Clock* clock);

    // Starts a frame that took unscaledDeltaTime of real time (negative reads as 0). Game time
    // advances by that, capped at maximumDeltaTime and scaled by timeScale.
    void BeginFrame(float unscaledDeltaTime);
    // Headless frame: advances by frameTime.
    void BeginFrame() { BeginFrame(frameTime_); }

    // Fixed steps catch game time up: one is due while fixedTime + fixedDeltaTime <= time, at
    // most kMaximumFixedStepsPerFrame of them (BeginFrame drops what lies beyond).
    int FixedStepsDue() const;
    // Inside a fixed step, time reads fixedTime and deltaTime reads fixedDeltaTime.
    void BeginFixedStep();
    void EndFixedStep();
    bool inFixedTimeStep() const { return inFixedStep_; }

    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    // Accumulated in double so long runs keep their precision.
    double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
    double realtimeSinceStartupAsDouble() const { return realtime_; }
    int frameCount() const { return frameCount_; }

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Clamped to kMinimumFixedDeltaTime so the step loop always ends.
    void fixedDeltaTime(float value);
    float timeScale() const { return timeScale_; }
    // Negative and non-finite values read as 0 (paused).
    void timeScale(float value);
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    // Never below fixedDeltaTime's minimum, so game time can always advance.
    void maximumDeltaTime(float value);
    float frameTime() const { return frameTime_; }
    void frameTime(float value);

private:
    void DropFixedTimeBeyondBudget();

    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double realtime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    float frameTime_ = kDefaultFrameTime;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine

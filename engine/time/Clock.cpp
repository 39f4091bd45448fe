#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Clock* currentClock = nullptr;

// NaN and negative both read as 0.
float NonNegative(float value) {
    return value > 0.0f ? value : 0.0f;
}
}  // namespace

Clock* Clock::Current() {
    return currentClock;
}
void Clock::SetCurrent(Clock* clock) {
    currentClock = clock;
}

void Clock::BeginFrame(float unscaledDeltaTime) {
    const float dt = NonNegative(unscaledDeltaTime);
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    realtime_ += dt;
    deltaTime_ = std::min(dt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    DropFixedTimeBeyondBudget();
    ++frameCount_;
}

void Clock::DropFixedTimeBeyondBudget() {
    // Game time the frame's step budget cannot reach is skipped, not owed to later frames.
    // Whole steps are dropped, so fixed time stays on its grid.
    const double step = fixedDeltaTime_;
    const double dropped = std::floor((time_ - fixedTime_) / step) - kMaximumFixedStepsPerFrame;
    if (dropped > 0.0) fixedTime_ += dropped * step;
}

int Clock::FixedStepsDue() const {
    // Same sums as BeginFixedStep, so the count agrees with the steps the host will run.
    // The budget also ends the count where time is so large that adding a step changes nothing.
    int steps = 0;
    for (double t = fixedTime_; steps < kMaximumFixedStepsPerFrame && t + fixedDeltaTime_ <= time_;
         t += fixedDeltaTime_)
        ++steps;
    return steps;
}

void Clock::BeginFixedStep() {
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
}

void Clock::EndFixedStep() {
    inFixedStep_ = false;
}

void Clock::fixedDeltaTime(float value) {
    fixedDeltaTime_ = std::max(value > 0.0f ? value : 0.0f, kMinimumFixedDeltaTime);
}

void Clock::timeScale(float value) {
    timeScale_ = std::isfinite(value) ? NonNegative(value) : 0.0f;
}

void Clock::maximumDeltaTime(float value) {
    maximumDeltaTime_ = std::max(NonNegative(value), kMinimumFixedDeltaTime);
}

void Clock::frameTime(float value) {
    frameTime_ = NonNegative(value);
}

}  // namespace engine

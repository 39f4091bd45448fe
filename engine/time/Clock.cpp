#include "engine/time/Clock.h"

#include <algorithm>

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
    ++frameCount_;
}

int Clock::FixedStepsDue() const {
    // Same sums as BeginFixedStep, so the count agrees with the steps the host will run.
    int steps = 0;
    for (double t = fixedTime_; t + fixedDeltaTime_ <= time_; t += fixedDeltaTime_) ++steps;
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
    timeScale_ = NonNegative(value);
}

void Clock::maximumDeltaTime(float value) {
    maximumDeltaTime_ = std::max(NonNegative(value), kMinimumFixedDeltaTime);
}

void Clock::frameTime(float value) {
    frameTime_ = NonNegative(value);
}

}  // namespace engine

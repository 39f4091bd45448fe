/*
 * Passes each read and write on to whichever clock is current at the moment of the call. Nothing
 * is kept here, so a change of current clock shows at the next call. The getters fall back to zero
 * or false instead of failing, so callers need no check of their own.
 */
#include "engine/time/Time.h"

#include "engine/time/Clock.h"

namespace engine {

float Time::time() {
    return Clock::Current() ? Clock::Current()->time() : 0.0f;
}
double Time::timeAsDouble() {
    return Clock::Current() ? Clock::Current()->timeAsDouble() : 0.0;
}
float Time::deltaTime() {
    return Clock::Current() ? Clock::Current()->deltaTime() : 0.0f;
}
float Time::unscaledTime() {
    return Clock::Current() ? Clock::Current()->unscaledTime() : 0.0f;
}
float Time::unscaledDeltaTime() {
    return Clock::Current() ? Clock::Current()->unscaledDeltaTime() : 0.0f;
}
float Time::fixedTime() {
    return Clock::Current() ? Clock::Current()->fixedTime() : 0.0f;
}
float Time::fixedDeltaTime() {
    return Clock::Current() ? Clock::Current()->fixedDeltaTime() : 0.0f;
}
void Time::fixedDeltaTime(float value) {
    if (Clock* c = Clock::Current()) c->fixedDeltaTime(value);
}
// With no clock this reads 0 rather than 1, so code that divides by the scale must allow for it.
float Time::timeScale() {
    return Clock::Current() ? Clock::Current()->timeScale() : 0.0f;
}
void Time::timeScale(float value) {
    if (Clock* c = Clock::Current()) c->timeScale(value);
}
float Time::maximumDeltaTime() {
    return Clock::Current() ? Clock::Current()->maximumDeltaTime() : 0.0f;
}
// The value reaches the clock as given, with no range check here.
void Time::maximumDeltaTime(float value) {
    if (Clock* c = Clock::Current()) c->maximumDeltaTime(value);
}
float Time::realtimeSinceStartup() {
    return Clock::Current() ? Clock::Current()->realtimeSinceStartup() : 0.0f;
}
int Time::frameCount() {
    return Clock::Current() ? Clock::Current()->frameCount() : 0;
}
bool Time::inFixedTimeStep() {
    return Clock::Current() && Clock::Current()->inFixedTimeStep();
}

}  // namespace engine

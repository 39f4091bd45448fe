/*
 * Checks that the static time functions forward to whichever clock is current, and fall back to
 * zeros when there is none. The current clock is shared state, so the fixture remembers it before
 * each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

class TimeFacade : public testing::Test {
protected:
    void SetUp() override { previous = Clock::Current(); }
    void TearDown() override { Clock::SetCurrent(previous); }
    Clock* previous = nullptr;
};

TEST_F(TimeFacade, WithoutClockReadsZeroAndIgnoresSetters) {
    Clock::SetCurrent(nullptr);
    Time::timeScale(3.0f);
    Time::fixedDeltaTime(0.5f);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(TimeFacade, ReadsAndWritesTheCurrentClock) {
    Clock clock;
    Clock::SetCurrent(&clock);
    Time::timeScale(2.0f);
    Time::fixedDeltaTime(0.05f);
    EXPECT_EQ(clock.timeScale(), 2.0f);
    EXPECT_EQ(clock.fixedDeltaTime(), 0.05f);

    clock.BeginFrame(0.125f);
    // 0.125 s of real time at scale 2 gives 0.25 s of game time; the unscaled readings stay at
    // 0.125.
    EXPECT_EQ(Time::time(), 0.25f);
    EXPECT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_EQ(Time::unscaledTime(), 0.125f);
    EXPECT_EQ(Time::unscaledDeltaTime(), 0.125f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.125f);
    EXPECT_EQ(Time::frameCount(), 1);

    clock.BeginFixedStep();
    EXPECT_TRUE(Time::inFixedTimeStep());
    EXPECT_EQ(Time::deltaTime(), 0.05f);
    // Inside a fixed step the time is that of the step, here the first one at 0.05, not the
    // frame's 0.25.
    EXPECT_EQ(Time::time(), 0.05f);
    clock.EndFixedStep();
    EXPECT_EQ(Time::deltaTime(), 0.25f);
}

}  // namespace
}  // namespace engine

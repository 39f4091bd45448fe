#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <unistd.h>

#include "engine/time/Clock.h"

namespace engine {
namespace {

struct FixedStepCase {
    const char* name;
    float dt;
    float fixedDeltaTime;
    float timeScale;
    std::vector<int> stepsPerFrame;

    friend void PrintTo(const FixedStepCase& c, std::ostream* os) { *os << c.name; }
};

class ClockFixedSteps : public testing::TestWithParam<FixedStepCase> {};

TEST_P(ClockFixedSteps, StepsCatchGameTimeUp) {
    const FixedStepCase& c = GetParam();
    Clock clock;
    clock.fixedDeltaTime(c.fixedDeltaTime);
    clock.timeScale(c.timeScale);
    std::vector<int> steps;
    for (size_t frame = 0; frame < c.stepsPerFrame.size(); ++frame) {
        clock.BeginFrame(c.dt);
        const int due = clock.FixedStepsDue();
        steps.push_back(due);
        for (int i = 0; i < due; ++i) {
            clock.BeginFixedStep();
            EXPECT_TRUE(clock.inFixedTimeStep());
            EXPECT_EQ(clock.deltaTime(), c.fixedDeltaTime);
            EXPECT_EQ(clock.time(), clock.fixedTime());
            clock.EndFixedStep();
        }
        EXPECT_FALSE(clock.inFixedTimeStep());
        // Never behind by a whole step, never ahead of game time.
        EXPECT_LE(clock.fixedTime(), clock.time());
        EXPECT_GT(clock.fixedTime() + c.fixedDeltaTime, clock.time());
        EXPECT_EQ(clock.FixedStepsDue(), 0);
    }
    EXPECT_EQ(steps, c.stepsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockFixedSteps,
    testing::Values(
        // 1/60 s frames against 0.02 s steps: the first frame is short of a step.
        FixedStepCase{"Headless", 1.0f / 60.0f, 0.02f, 1.0f, {0, 1, 1, 1, 1, 1}},
        FixedStepCase{"TwoPerFrame", 0.25f, 0.125f, 1.0f, {2, 2, 2}},
        FixedStepCase{"HalfSpeed", 0.25f, 0.125f, 0.5f, {1, 1, 1}},
        FixedStepCase{"Paused", 0.25f, 0.125f, 0.0f, {0, 0, 0}},
        FixedStepCase{"DoubleSpeed", 0.1f, 0.125f, 2.0f, {1, 2, 1}},
        FixedStepCase{"SlowerSteps", 0.1f, 0.25f, 1.0f, {0, 0, 1, 0}},
        // 0.5 s frames are capped at the 1/3 s maximum.
        FixedStepCase{"LongFramesCapped", 0.5f, 0.125f, 1.0f, {2, 3, 3}},
        // Far more game time than a frame may step through: the budget runs, the rest is
        // dropped rather than owed to the next frame.
        FixedStepCase{"HugeScaleRunsTheBudget", 1.0f / 60.0f, 0.02f, 1e6f, {100, 100, 100}},
        FixedStepCase{"ShortStepsRunTheBudget", 0.25f, 1.0f / 512.0f, 1.0f, {100, 100}}),
    [](const testing::TestParamInfo<FixedStepCase>& info) { return info.param.name; });

TEST(Clock, FrameAdvancesScaledAndUnscaledTime) {
    Clock clock;
    EXPECT_EQ(clock.fixedDeltaTime(), 0.02f);
    EXPECT_EQ(clock.timeScale(), 1.0f);
    EXPECT_EQ(clock.maximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(clock.frameTime(), 1.0f / 60.0f);

    clock.timeScale(0.5f);
    clock.BeginFrame(0.25f);
    EXPECT_EQ(clock.frameCount(), 1);
    EXPECT_EQ(clock.unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(clock.deltaTime(), 0.125f);
    EXPECT_EQ(clock.time(), 0.125f);

    // The cap applies to game time only; real time runs on in full.
    clock.timeScale(1.0f);
    clock.BeginFrame(2.0f);
    EXPECT_EQ(clock.frameCount(), 2);
    EXPECT_EQ(clock.deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(clock.time(), 0.125f + 1.0f / 3.0f);
    EXPECT_EQ(clock.unscaledDeltaTime(), 2.0f);
    EXPECT_EQ(clock.unscaledTime(), 2.25f);
    EXPECT_EQ(clock.realtimeSinceStartup(), 2.25f);

    clock.BeginFrame();
    EXPECT_FLOAT_EQ(clock.unscaledTime(), 2.25f + 1.0f / 60.0f);
}

TEST(Clock, SettersRejectValuesThatWouldStallOrReverseTime) {
    Clock clock;
    clock.timeScale(-2.0f);
    EXPECT_EQ(clock.timeScale(), 0.0f);
    clock.fixedDeltaTime(0.0f);
    EXPECT_EQ(clock.fixedDeltaTime(), Clock::kMinimumFixedDeltaTime);
    clock.fixedDeltaTime(-1.0f);
    EXPECT_EQ(clock.fixedDeltaTime(), Clock::kMinimumFixedDeltaTime);

    clock.timeScale(1.0f);
    clock.BeginFrame(-1.0f);
    EXPECT_EQ(clock.unscaledTime(), 0.0f);
    EXPECT_EQ(clock.time(), 0.0f);
    EXPECT_EQ(clock.frameCount(), 1);
}

// Game time so large that adding a step no longer changes it (or infinite): the count used to
// loop for ever, so the frame runs in a child process under an alarm.
TEST(Clock, FramesOfAnyTimeScaleRunABoundedNumberOfSteps) {
    EXPECT_EXIT(
        {
            ::alarm(20);
            bool bounded = true;
            for (const float scale : {1.17e9f, 1e30f, std::numeric_limits<float>::max()}) {
                Clock clock;
                clock.timeScale(scale);
                for (int frame = 0; frame < 3; ++frame) {
                    clock.BeginFrame();
                    const int due = clock.FixedStepsDue();
                    bounded = bounded && due > 0 && due <= Clock::kMaximumFixedStepsPerFrame;
                    for (int i = 0; i < due; ++i) {
                        clock.BeginFixedStep();
                        clock.EndFixedStep();
                    }
                }
            }
            ::_exit(bounded ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(Clock, NonFiniteTimeScaleReadsAsPaused) {
    Clock clock;
    for (const float scale : {std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
        clock.timeScale(2.0f);
        clock.timeScale(scale);
        EXPECT_EQ(clock.timeScale(), 0.0f);
    }
}

TEST(Clock, LongRunsKeepStepCountExact) {
    // An hour of headless frames: float accumulation would drift by whole steps.
    Clock clock;
    long long steps = 0;
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
        clock.BeginFrame();
        const int due = clock.FixedStepsDue();
        for (int i = 0; i < due; ++i) {
            clock.BeginFixedStep();
            clock.EndFixedStep();
        }
        steps += due;
    }
    const double expected = clock.timeAsDouble() / static_cast<double>(0.02f);
    EXPECT_NEAR(static_cast<double>(steps), expected, 1.0);
    EXPECT_NEAR(clock.timeAsDouble(), 3600.0, 0.01);
}

}  // namespace
}  // namespace engine

/*
 * Checks how a Timer counts, loops, completes, rejects a bad range and writes its save text. The
 * fixture puts its own clock in place of the current one, so each test decides how long a frame
 * lasts: Frame sets the length and then updates the timer, which reads the time from that clock.
 * Events raised on the way are collected in the fixture's updates and completions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "qv/core/EventManager.h"
#include "qv/variables/Timer.h"

namespace QV {
namespace {

// Drives timers on a clock of its own, one tick interval per frame.
class Timers : public testing::Test {
protected:
    // The earlier clock is remembered because the current one is shared by the whole program.
    void SetUp() override {
        previous = engine::Clock::Current();
        engine::Clock::SetCurrent(&clock);
        update = EventManager::OnTimerUpdate.Subscribe(
            [this](Timer* t) { updates.push_back(t->Value()); });
        complete = EventManager::OnTimerComplete.Subscribe([this](Timer*) { ++completions; });
    }
    // The handlers capture this fixture and the clock is one of its members, so both have to be
    // detached before it is destroyed.
    void TearDown() override {
        update.Disconnect();
        complete.Disconnect();
        engine::Clock::SetCurrent(previous);
    }
    // The clock must start its frame first, or the timer would work with the length of the
    // previous one.
    void Frame(Timer& timer, float seconds) {
        clock.BeginFrame(seconds);
        timer.Update();
    }
    // A period of 0.25 s is exact in binary, so a 0.25 s frame gives exactly one tick with no
    // rounding. SetDefaultState comes last because the starting value depends on the fields above:
    // a negative step starts at the maximum.
    static Timer Make(float step, float min, float max, bool loops) {
        Timer t;
        t.updateIncreaseAmount = step;
        t.updateFrequency = 0.25f;
        t.minValue = min;
        t.maxValue = max;
        t.loops = loops;
        t.SetDefaultState();
        return t;
    }

    engine::Clock clock;
    engine::Clock* previous = nullptr;
    engine::LogCapture log;
    engine::EventConnection update, complete;
    std::vector<float> updates;
    int completions = 0;
};

TEST_F(Timers, CountsByTheTableOfSteps) {
    struct Case {
        const char* name;
        float step, min, max;
        bool loops;
        int frames;
        std::vector<float> values;  // after each tick
        int completions;
        bool runningAfter;
    };
    // The tick that completes a timer raises the complete event and no update. Counting by 4 gives
    // 4 and 8, then 12 is cut to 10, which is missing from the list. A looping timer never
    // completes: it shows 10 if it lands there exactly and wraps on the next tick, while 12 goes
    // straight to 0 and the extra 2 are lost.
    const Case cases[] = {
        {"counts up and completes on reaching max", 4, 0, 10, false, 4, {4, 8}, 1, false},
        {"negative step starts at max and ends at exactly min",
         -2,
         0,
         10,
         false,
         6,
         {8, 6, 4, 2},
         1,
         false},
        {"looping stays on the end value, then wraps", 5, 0, 10, true, 4, {5, 10, 0, 5}, 0, true},
        {"looping past the end jumps to the start", 4, 0, 10, true, 4, {4, 8, 0, 4}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        updates.clear();
        completions = 0;
        Timer timer = Make(c.step, c.min, c.max, c.loops);
        timer.Start();
        updates.clear();  // the start runs the update list but raises only the start event
        float last = 0;
        for (int i = 0; i < c.frames; ++i) {
            Frame(timer, 0.25f);
            last = timer.Value();
        }
        EXPECT_EQ(updates, c.values);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(timer.IsRunning(), c.runningAfter);
        if (!c.loops) {
            EXPECT_FLOAT_EQ(last, c.step > 0 ? c.max : c.min);
        }
    }
}

TEST_F(Timers, TicksAtMostOncePerFrameAndDropsTheOvershoot) {
    Timer timer = Make(1, 0, 10, false);
    timer.Start();
    Frame(timer, 0.3f);  // a long frame: one tick, the 0.05 s overshoot is dropped
    EXPECT_FLOAT_EQ(timer.Value(), 1.0f);
    // The ticker holds the time left until the next tick. It restarts at the full 0.25 and not at
    // 0.2.
    EXPECT_FLOAT_EQ(timer.ticker, 0.25f);
    Frame(timer, 0.125f);
    EXPECT_FLOAT_EQ(timer.Value(), 1.0f);
    Frame(timer, 0.125f);
    EXPECT_FLOAT_EQ(timer.Value(), 2.0f);
}

TEST_F(Timers, ProgressAndStoppingAndBadRanges) {
    Timer down = Make(-1, 0, 10, false);
    // Progress is the place within the range, 7.5 / 10, and is not reversed for a timer that
    // counts down.
    down.unlinkedValue = 7.5f;
    EXPECT_FLOAT_EQ(down.Progress(), 0.75f);
    down.Stop();
    EXPECT_FALSE(down.IsRunning());

    // An empty range is refused. The timer is switched on by its field, so the check is reached
    // through Update, and two frames still give a single warning.
    Timer bad = Make(1, 5, 5, false);
    bad.isOn = true;
    Frame(bad, 0.25f);
    Frame(bad, 0.25f);
    EXPECT_FLOAT_EQ(bad.Value(), 5.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(
        log.Contains("Timer (Untitled) must have a 'Max value' greater than its 'Min value'"));
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(Timer().Label(), "(Untitled)");
}

TEST_F(Timers, NewTimerIDsSkipUsedOnesInAnyOrder) {
    const std::vector<int> used = {1, 0, 3};
    EXPECT_EQ(Timer(used).id, 2);
}

TEST_F(Timers, SaveTextListsEachTimer) {
    // Each entry is id, running flag, value and ticker. The first timer ticks once to 1 and then
    // uses half of its next 0.25 s. The second was never started, so it sits at its maximum with a
    // ticker of 0.
    std::vector<Timer> timers = {Make(1, 0, 10, false), Make(-2, 0, 10, true)};
    timers[0].id = 3;
    timers[1].id = 7;
    timers[0].Start();
    Frame(timers[0], 0.25f);
    Frame(timers[0], 0.125f);
    EXPECT_EQ(Timer::CreateSaveData(timers), "3:1:1:0.125|7:0:10:0");
    std::vector<Timer> none;
    EXPECT_EQ(Timer::CreateSaveData(none), "");
}

}  // namespace
}  // namespace QV

/*
 * Checks when each kind of wait lets a routine go on: in which frame, in which slot and, for some
 * rows, after how many fixed steps. Each table row runs one coroutine under a FrameDriver, started
 * in the middle of frame 1, and lets twelve frames pass. The coroutine and the test share a Probe:
 * the test turns its flag on, the predicates read it, and the coroutine appends the current Moment
 * after every wait. The last Moment is then compared with the row. StartFrame and FinishFrame must
 * alternate, with routine starts and flag changes between them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "tests/engine/routines/FrameDriver.h"

namespace engine::test {
namespace {

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
};

struct Probe {
    // Must be set before the routine starts, as the coroutine reads the time through it after
    // every wait. The coroutine holds only a reference to the Probe, so the Probe has to stay
    // alive while frames are run.
    FrameDriver* driver = nullptr;
    bool flag = false;
    std::vector<Moment> wakes;
};

// Each wait in turn, noting when it was over; the first one only places the second in a slot.
Routine WaitInTurn(Probe& probe, std::array<WaitSpec, 2> waits) {
    // The array is a by-value parameter and so lives in the coroutine frame, which keeps this
    // reference valid across suspensions.
    for (const WaitSpec& w : waits) {
        // An absent wait is skipped before the push below, so it adds no wake to the count.
        if (w.kind == WaitKind::None) continue;
        switch (w.kind) {
            case WaitKind::NextFrame:
                co_await WaitForNextFrame{};
                break;
            case WaitKind::EndOfFrame:
                co_await WaitForEndOfFrame{};
                break;
            case WaitKind::FixedUpdate:
                co_await WaitForFixedUpdate{};
                break;
            case WaitKind::Seconds:
                co_await WaitForSeconds{w.seconds};
                break;
            case WaitKind::SecondsRealtime:
                co_await WaitForSecondsRealtime{w.seconds};
                break;
            case WaitKind::Until:
                // The predicate reads the flag through the reference each time it is called, so a
                // change made while the routine is suspended is seen.
                co_await WaitUntil{[&probe] { return probe.flag; }};
                break;
            case WaitKind::While:
                // Negated, so that the same flag change ends both predicate waits and their rows
                // can share flagFrame.
                co_await WaitWhile{[&probe] { return !probe.flag; }};
                break;
            case WaitKind::None:
                break;
        }
        // Reached only once the wait has ended, so a wait that never ends leaves no entry.
        probe.wakes.push_back(probe.driver->Now());
    }
}

struct WakeCase {
    const char* name;
    WaitKind before;  // sets the tested wait from inside that slot
    WaitSpec wait;
    // Slows or stops scaled waits but not realtime ones. At 0.5 with 0.25 s frames the clock gains
    // 0.125 s a frame: a 0.5 s wait set at 0.125 s in frame 1 ends at 0.625 s, in frame 5.
    float timeScale = 1.0f;
    float dt = 0.25f;
    float fixedDeltaTime = 0.125f;
    // Frames count from 1, so 0 leaves the flag off for the whole run.
    int flagFrame = 0;  // the predicate's flag turns on before this frame's Update slot
    // Expected wake-up; frame 0 means not within the run.
    int frame = 0;
    Phase phase = Phase::Update;
    // A running total since the first frame, not a count within the frame.
    int fixedSteps = 0;  // checked when not 0

    friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }
};

constexpr WaitKind None = WaitKind::None;
constexpr WaitKind NextFrame = WaitKind::NextFrame;
constexpr WaitKind EndOfFrame = WaitKind::EndOfFrame;
constexpr WaitKind FixedUpdate = WaitKind::FixedUpdate;
constexpr WaitKind Seconds = WaitKind::Seconds;
constexpr WaitKind Realtime = WaitKind::SecondsRealtime;
constexpr WaitKind Until = WaitKind::Until;
constexpr WaitKind While = WaitKind::While;
// The latest wake-up in the table is frame 5, so a wait still pending after frame 12 counts as one
// that does not end.
constexpr int kFrames = 12;

class RoutineWakeUp : public testing::TestWithParam<WakeCase> {};

TEST_P(RoutineWakeUp, WakesInExpectedFrameAndSlot) {
    const WakeCase& c = GetParam();
    FrameDriver driver(c.dt, c.fixedDeltaTime);
    driver.clock.timeScale(c.timeScale);
    Probe probe;
    probe.driver = &driver;
    // The preparing wait and the tested wait add one entry each, the latter only if it should end:
    // ZeroSecondsFromUpdate expects 2, UntilNever 0.
    const size_t expectedWakes = (c.before == None ? 0 : 1) + (c.frame ? 1 : 0);

    // Started in frame 1 after its fixed steps, where the host runs Update callbacks.
    driver.StartFrame();
    // Set before the start, so the predicate holds from its first check. UntilAlreadyTrue thus
    // wakes in frame 1, while UntilTrueFromUpdate, whose wait is only set during frame 2's Update
    // slot, wakes in frame 3.
    if (c.flagFrame == 1) probe.flag = true;
    const RoutineId id =
        driver.scheduler.Start(WaitInTurn(probe, {WaitSpec{c.before}, c.wait}), nullptr);
    ASSERT_NE(id, 0);
    driver.FinishFrame();
    for (int frame = 2; frame <= kFrames; ++frame) {
        driver.StartFrame();
        // Placed between the two halves of the frame so that this frame's own Update slot sees the
        // flag, which gives frame 3 for a flagFrame of 3.
        if (frame == c.flagFrame) probe.flag = true;
        driver.FinishFrame();
    }

    // Has to stop the test on a mismatch, since back() below needs a non-empty list.
    ASSERT_EQ(probe.wakes.size(), expectedWakes);
    // The coroutine returns after its last wait, so it is still running exactly when the tested
    // wait should not have ended.
    EXPECT_EQ(driver.scheduler.IsRunning(id), c.frame == 0);
    if (c.frame == 0) return;
    const Moment& woke = probe.wakes.back();
    EXPECT_EQ(woke.frame, c.frame);
    // The std::string on one side makes this a comparison of text, and a failure prints the slot
    // names.
    EXPECT_EQ(PhaseName(woke.phase), std::string(PhaseName(c.phase)));
    if (c.fixedSteps) {
        EXPECT_EQ(woke.fixedSteps, c.fixedSteps);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RoutineWakeUp, testing::Values(
    WakeCase{"NextFrame", None, {NextFrame}, 1, 0.25f, 0.125f, 0, 2},
    WakeCase{"NextFrameFromEndOfFrame", EndOfFrame, {NextFrame}, 1, 0.25f, 0.125f, 0, 2},
    WakeCase{"NextFrameFromUpdate", NextFrame, {NextFrame}, 1, 0.25f, 0.125f, 0, 3},
    WakeCase{"NextFrameFromFixedUpdate", FixedUpdate, {NextFrame}, 1, 0.25f, 0.125f, 0, 3},
    WakeCase{"NextFramePaused", None, {NextFrame}, 0, 0.25f, 0.125f, 0, 2},
    WakeCase{"EndOfFrame", None, {EndOfFrame}, 1, 0.25f, 0.125f, 0, 1, Phase::EndOfFrame},
    WakeCase{"EndOfFrameFromEndOfFrame", EndOfFrame, {EndOfFrame}, 1, 0.25f, 0.125f, 0, 2,
             Phase::EndOfFrame},
    WakeCase{"EndOfFrameFromUpdate", NextFrame, {EndOfFrame}, 1, 0.25f, 0.125f, 0, 2,
             Phase::EndOfFrame},
    // 1/60 s frames reach the first 0.02 s step in frame 2.
    WakeCase{"FixedUpdate", None, {FixedUpdate}, 1, 1.0f / 60.0f, 0.02f, 0, 2,
             Phase::FixedUpdate, 1},
    // Two steps a frame: frame 1 ran steps 1-2 before the start; the next wait takes step 4.
    WakeCase{"FixedUpdateFromFixedUpdate", FixedUpdate, {FixedUpdate}, 1, 0.25f, 0.125f, 0, 2,
             Phase::FixedUpdate, 4},
    WakeCase{"FixedUpdatePaused", None, {FixedUpdate}, 0, 0.25f, 0.125f, 0, 0},
    // Started at 0.25 s: 0.75 s is frame 3.
    WakeCase{"Seconds", None, {Seconds, 0.5f}, 1, 0.25f, 0.125f, 0, 3},
    WakeCase{"SecondsHalfSpeed", None, {Seconds, 0.5f}, 0.5f, 0.25f, 0.125f, 0, 5},
    WakeCase{"SecondsDoubleSpeed", None, {Seconds, 0.5f}, 2, 0.25f, 0.125f, 0, 2},
    WakeCase{"SecondsPaused", None, {Seconds, 0.5f}, 0, 0.25f, 0.125f, 0, 0},
    WakeCase{"SecondsLongFramesCapped", None, {Seconds, 1.0f}, 1, 0.5f, 0.125f, 0, 4},
    // Set before the Update slot, zero seconds are over in it; set during it, they aren't.
    WakeCase{"ZeroSeconds", None, {Seconds, 0.0f}, 1, 0.25f, 0.125f, 0, 1},
    WakeCase{"ZeroSecondsFromUpdate", NextFrame, {Seconds, 0.0f}, 1, 0.25f, 0.125f, 0, 3},
    WakeCase{"Realtime", None, {Realtime, 0.5f}, 1, 0.25f, 0.125f, 0, 3},
    WakeCase{"RealtimePaused", None, {Realtime, 0.5f}, 0, 0.25f, 0.125f, 0, 3},
    WakeCase{"RealtimeDoubleSpeed", None, {Realtime, 0.5f}, 2, 0.25f, 0.125f, 0, 3},
    WakeCase{"RealtimeLongFrames", None, {Realtime, 1.0f}, 1, 0.5f, 0.125f, 0, 3},
    WakeCase{"Until", None, {Until}, 1, 0.25f, 0.125f, 3, 3},
    WakeCase{"UntilAlreadyTrue", None, {Until}, 1, 0.25f, 0.125f, 1, 1},
    WakeCase{"UntilTrueFromUpdate", NextFrame, {Until}, 1, 0.25f, 0.125f, 1, 3},
    WakeCase{"UntilPaused", None, {Until}, 0, 0.25f, 0.125f, 4, 4},
    WakeCase{"UntilNever", None, {Until}, 1, 0.25f, 0.125f, 0, 0},
    WakeCase{"While", None, {While}, 1, 0.25f, 0.125f, 3, 3},
    WakeCase{"WhileNever", None, {While}, 1, 0.25f, 0.125f, 0, 0}),
    [](const testing::TestParamInfo<WakeCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace engine::test

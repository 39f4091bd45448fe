/*
 * Runs coroutines through the RoutineScheduler and checks in which frame and slot they resume,
 * when their frames are destroyed, and how stops, lost owners and exceptions end them. Most tests
 * start routines, step a FrameDriver and compare the trace the bodies wrote. A Guard inside a body
 * counts its frame's destruction, so a test can tell a routine that was destroyed from one that
 * merely stopped being resumed. Start runs a body up to its first wait, so some trace lines appear
 * before any slot has run.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "tests/engine/routines/FrameDriver.h"

namespace engine::test {
namespace {

using Trace = std::vector<std::string>;

// Something for routines to belong to: they end when it is detached, destroyed or passed to
// StopAll.
struct Owner : Object {};

// Counts destroyed routine frames: a local of the body, gone when the frame goes.
struct Guard {
    int& destroyed;
    ~Guard() { ++destroyed; }
};

// Standard error is muted for the length of a test, as some tests log errors on purpose;
// LogCapture still records them. The setting is static, so the destructor turns it back on.
class Routines : public testing::Test {
protected:
    Routines() { Log::SetStderr(false); }
    ~Routines() override { Log::SetStderr(true); }

    FrameDriver driver;
    // Refers into the driver, so it has to be declared after it.
    RoutineScheduler& scheduler = driver.scheduler;
    Trace trace;
    int destroyed = 0;
    LogCapture log;
};

// Never ends by itself; it leaves only by being stopped or destroyed. The name is taken by value
// because a coroutine frame copies its value parameters, while a reference to a temporary would
// dangle after the first wait. The first entry comes with the first resume, not within Start.
Routine Ticker(Trace& trace, int& destroyed, std::string name) {
    Guard guard{destroyed};
    for (;;) {
        co_await WaitForNextFrame{};
        trace.push_back(name);
    }
}

// ---- nesting

Routine Child(Trace& trace, FrameDriver& d, WaitKind kind) {
    trace.push_back("child start " + d.Where());
    // With WaitKind::None neither wait applies and the body runs to its end in one go.
    if (kind == WaitKind::NextFrame) co_await WaitForNextFrame{};
    if (kind == WaitKind::EndOfFrame) co_await WaitForEndOfFrame{};
    trace.push_back("child end " + d.Where());
}

Routine Parent(Trace& trace, FrameDriver& d, WaitKind kind) {
    trace.push_back("parent start " + d.Where());
    // The child starts at once, inside the parent's own run, and the parent goes on in the very
    // slot where the child ends, without waiting for another pass.
    co_await Child(trace, d, kind);
    trace.push_back("parent resumed " + d.Where());
    co_await WaitForNextFrame{};
    trace.push_back("parent end " + d.Where());
}

struct NestCase {
    const char* name;
    WaitKind childWait;
    Trace afterStart;  // what ran inside Start
    // What ran from the rest of the first frame onwards, with the trace cleared after Start.
    Trace afterRun;

    friend void PrintTo(const NestCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineNesting : public Routines, public testing::WithParamInterface<NestCase> {};

TEST_P(RoutineNesting, ParentGoesOnWhereChildEnds) {
    const NestCase& c = GetParam();
    // Starting between the two halves of the frame is what the host does in Update callbacks, so
    // the first lines read "f1 Outside".
    driver.StartFrame();
    const RoutineId id = scheduler.Start(Parent(trace, driver, c.childWait));
    EXPECT_EQ(trace, c.afterStart);
    EXPECT_TRUE(scheduler.IsRunning(id));
    trace.clear();
    driver.FinishFrame();
    // The longest case ends in frame 3, so three more frames are enough to finish them all.
    driver.Frames(3);
    EXPECT_EQ(trace, c.afterRun);
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(scheduler.Count(), 0);
}

// WaitForNextFrame begun in frame 1 skips that frame's Update slot and resumes in frame 2.
// WaitForEndOfFrame is met in frame 1 itself, so the parent's own wait then ends one frame earlier
// than in the first case.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineNesting,
    testing::Values(NestCase{"ChildWaitsNextFrame",
                             WaitKind::NextFrame,
                             {"parent start f1 Outside", "child start f1 Outside"},
                             {"child end f2 Update", "parent resumed f2 Update",
                              "parent end f3 Update"}},
                    NestCase{"ChildWaitsEndOfFrame",
                             WaitKind::EndOfFrame,
                             {"parent start f1 Outside", "child start f1 Outside"},
                             {"child end f1 EndOfFrame", "parent resumed f1 EndOfFrame",
                              "parent end f2 Update"}},
                    NestCase{"ChildDoesNotWait",
                             WaitKind::None,
                             {"parent start f1 Outside", "child start f1 Outside",
                              "child end f1 Outside", "parent resumed f1 Outside"},
                             {"parent end f2 Update"}}),
    [](const testing::TestParamInfo<NestCase>& info) { return info.param.name; });

// A depth of 3 makes four frames inside one another. Only the innermost waits, and the lines are
// written from depth 0 outwards as each body finishes.
Routine Nest(Trace& trace, int& destroyed, FrameDriver& d, int depth) {
    Guard guard{destroyed};
    if (depth > 0) {
        co_await Nest(trace, destroyed, d, depth - 1);
    } else {
        co_await WaitForNextFrame{};
        co_await WaitForEndOfFrame{};
    }
    trace.push_back(std::to_string(depth) + " " + d.Where());
}

TEST_F(Routines, DeepNestingUnwindsInOneSlot) {
    // Started before the first frame, so the next-frame wait ends in frame 1's Update and the
    // end-of-frame wait in the same frame.
    scheduler.Start(Nest(trace, destroyed, driver, 3));
    driver.Frames(3);
    EXPECT_EQ(trace,
              (Trace{"0 f1 EndOfFrame", "1 f1 EndOfFrame", "2 f1 EndOfFrame", "3 f1 EndOfFrame"}));
    EXPECT_EQ(destroyed, 4);
}

TEST_F(Routines, StoppingTheRootDestroysEveryNestedFrame) {
    const RoutineId id = scheduler.Start(Nest(trace, destroyed, driver, 3));
    driver.StartFrame();
    // Stopping the root while it is suspended destroys all four frames inside this call, before
    // any slot runs.
    scheduler.Stop(id);
    EXPECT_EQ(destroyed, 4);
    driver.FinishFrame();
    driver.Frames(2);
    EXPECT_TRUE(trace.empty());
}

// ---- stopping

TEST_F(Routines, StopWhileSuspendedDestroysAtOnceAndNeverResumes) {
    const RoutineId a = scheduler.Start(Ticker(trace, destroyed, "a"));
    const RoutineId b = scheduler.Start(Ticker(trace, destroyed, "b"));
    ASSERT_NE(a, 0);
    ASSERT_NE(a, b);
    driver.Frame();
    scheduler.Stop(a);
    // The frame is gone when Stop returns, not at the next pass.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(scheduler.IsRunning(a));
    EXPECT_TRUE(scheduler.IsRunning(b));
    EXPECT_EQ(scheduler.Count(), 1);
    scheduler.Stop(a);  // twice, and ids that never were, are harmless
    scheduler.Stop(0);
    scheduler.Stop(9999);
    driver.Frames(2);
    EXPECT_EQ(trace, (Trace{"a", "b", "b", "b"}));
}

TEST_F(Routines, RunsInStartOrderAcrossStopsAndStarts) {
    scheduler.Start(Ticker(trace, destroyed, "a"));
    const RoutineId b = scheduler.Start(Ticker(trace, destroyed, "b"));
    scheduler.Start(Ticker(trace, destroyed, "c"));
    driver.Frame();
    scheduler.Stop(b);
    // A new routine goes to the end of the order and does not take the place of the stopped one:
    // the later frames run a, c, d.
    const RoutineId d = scheduler.Start(Ticker(trace, destroyed, "d"));
    driver.Frames(2);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "a", "c", "d", "a", "c", "d"}));
    EXPECT_TRUE(scheduler.IsRunning(d));  // still found after the stopped entry is dropped
    EXPECT_FALSE(scheduler.IsRunning(b));
}

// Stopping from inside: the body runs on to its next wait, then its frame goes.
enum class Halt { OwnId, Owner, Everything };

// Shared by a test and its routine bodies, so that a body can stop itself in the way the test
// chose and record what it saw.
struct StopContext {
    RoutineScheduler* scheduler = nullptr;
    Owner* owner = nullptr;
    RoutineId id = 0;
    Halt how = Halt::OwnId;
    Trace trace;
    int destroyed = 0;

    void Stop() {
        if (how == Halt::OwnId) scheduler->Stop(id);
        if (how == Halt::Owner) scheduler->StopAll(owner);
        if (how == Halt::Everything) scheduler->Clear();
        // Written right after the stop, while the calling body is still executing: its frame
        // cannot be destroyed yet, but the scheduler already reports the routine as not running.
        trace.push_back("stopped, frames destroyed " + std::to_string(destroyed) + ", running " +
                        std::to_string(scheduler->IsRunning(id)));
    }
};

Routine StopsInside(StopContext& c) {
    Guard guard{c.destroyed};
    c.Stop();
    co_await WaitForNextFrame{};
    c.trace.push_back("child resumed after stop");
}

Routine StopsSelf(StopContext& c, bool fromChild) {
    Guard guard{c.destroyed};
    // This wait lets Start return first, so c.id is filled in by the time Stop reads it.
    co_await WaitForNextFrame{};
    if (fromChild) {
        co_await StopsInside(c);
    } else {
        c.Stop();
        co_await WaitForNextFrame{};
    }
    // Must not be reached in any of the cases.
    c.trace.push_back("resumed after stop");
}

struct InsideCase {
    const char* name;
    Halt how;
    bool fromChild;

    friend void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineStopInside : public Routines, public testing::WithParamInterface<InsideCase> {};

TEST_P(RoutineStopInside, FrameGoesOnceItSuspends) {
    Owner owner;
    StopContext c;
    c.scheduler = &scheduler;
    c.owner = &owner;
    c.how = GetParam().how;
    c.id = scheduler.Start(StopsSelf(c, GetParam().fromChild), &owner);
    const RoutineId other = scheduler.Start(Ticker(trace, destroyed, "other"));
    driver.StartFrame();
    driver.FinishFrame();
    EXPECT_EQ(c.trace, (Trace{"stopped, frames destroyed 0, running 0"}));
    // Stopped from the child, the whole chain goes, parent and child, which makes two frames.
    EXPECT_EQ(c.destroyed, GetParam().fromChild ? 2 : 1);
    // Clear also ends routines that have nothing to do with the caller; the other two ways leave
    // them running.
    EXPECT_EQ(scheduler.IsRunning(other), c.how != Halt::Everything);
    driver.Frames(2);
    EXPECT_EQ(c.trace.size(), 1u);
    EXPECT_FALSE(scheduler.IsRunning(c.id));
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineStopInside,
                         testing::Values(InsideCase{"OwnId", Halt::OwnId, false},
                                         InsideCase{"Owner", Halt::Owner, false},
                                         InsideCase{"Everything", Halt::Everything, false},
                                         InsideCase{"OwnIdFromChild", Halt::OwnId, true},
                                         InsideCase{"OwnerFromChild", Halt::Owner, true}),
                         [](const testing::TestParamInfo<InsideCase>& info) {
                             return info.param.name;
                         });

Routine StopsBeforeFirstWait(StopContext& c) {
    Guard guard{c.destroyed};
    c.Stop();
    co_await WaitForNextFrame{};
    c.trace.push_back("resumed after stop");
}

TEST_F(Routines, StopDuringStartEndsTheRoutineThere) {
    // The routine is known to the scheduler while its first part runs, so an owner that
    // deactivates itself there stops it.
    Owner owner;
    StopContext c;
    c.scheduler = &scheduler;
    c.owner = &owner;
    // The id is not known until Start returns, so from within the first part a body can be stopped
    // only through its owner or by clearing everything.
    c.how = Halt::Owner;
    // Start gives 0, since nothing is left to refer to once the body reaches its first wait.
    EXPECT_EQ(scheduler.Start(StopsBeforeFirstWait(c), &owner), 0);
    EXPECT_EQ(c.destroyed, 1);
    EXPECT_EQ(scheduler.Count(), 0);
    driver.Frames(2);
    EXPECT_EQ(c.trace.size(), 1u);
}

// The victim is passed by pointer because it is started after this routine; its id is read only
// when the predicate runs.
Routine StopsOtherInPredicate(StopContext& c, RoutineId* victim) {
    co_await WaitUntil{[&c, victim] {
        c.scheduler->Stop(*victim);
        c.scheduler->Stop(c.id);  // its own routine, while the predicate runs
        // True would normally resume the body, but the stop made just before takes precedence.
        return true;
    }};
    c.trace.push_back("resumed after stop");
}

TEST_F(Routines, PredicateMayStopItsOwnRoutineAndOthers) {
    StopContext c;
    c.scheduler = &scheduler;
    RoutineId victim = 0;
    c.id = scheduler.Start(StopsOtherInPredicate(c, &victim));
    victim = scheduler.Start(Ticker(trace, destroyed, "victim"));
    // The predicate first runs in frame 1's Update, ahead of the victim, which was started later.
    // So the victim is stopped before its first tick, and the single destroyed frame is the
    // victim's.
    driver.Frames(2);
    EXPECT_TRUE(c.trace.empty());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(scheduler.Count(), 0);
}

struct PassContext {
    RoutineScheduler* scheduler = nullptr;
    FrameDriver* driver = nullptr;
    Trace trace;
    int destroyed = 0;
    // Filled in after the Meddler has started, and read when it resumes.
    RoutineId later = 0;
};

Routine Latecomer(PassContext& c) {
    // Written inside the Start call that Meddler makes, and therefore before Meddler's own line.
    c.trace.push_back("latecomer start " + c.driver->Where());
    co_await WaitForEndOfFrame{};
    c.trace.push_back("latecomer " + c.driver->Where());
}

Routine AtEndOfFrame(PassContext& c) {
    Guard guard{c.destroyed};
    co_await WaitForEndOfFrame{};
    c.trace.push_back("stopped one went on");
}

// Stops the routine after it in the same pass and starts one waiting for this very slot.
Routine Meddler(PassContext& c) {
    co_await WaitForEndOfFrame{};
    c.scheduler->Stop(c.later);
    c.scheduler->Start(Latecomer(c));
    c.trace.push_back("meddler " + c.driver->Where());
}

TEST_F(Routines, ChangesDuringAPassWaitForTheNextOne) {
    PassContext c;
    c.scheduler = &scheduler;
    c.driver = &driver;
    scheduler.Start(Meddler(c));
    c.later = scheduler.Start(AtEndOfFrame(c));
    // A stop made during a pass holds for the rest of it: the later routine is never resumed. A
    // start made during a pass joins from the next one, so the latecomer resumes at the end of
    // frame 2 although it asked for the slot that was running in frame 1.
    driver.Frames(3);
    EXPECT_EQ(c.trace, (Trace{"latecomer start f1 EndOfFrame", "meddler f1 EndOfFrame",
                              "latecomer f2 EndOfFrame"}));
    EXPECT_EQ(c.destroyed, 1);
}

// ---- owners

TEST_F(Routines, RoutineEndsUnresumedOnceItsOwnerIsGone) {
    auto detached = std::make_unique<Owner>();
    auto deleted = std::make_unique<Owner>();
    Owner stays;
    scheduler.Start(Ticker(trace, destroyed, "detached"), detached.get());
    const RoutineId d = scheduler.Start(Ticker(trace, destroyed, "deleted"), deleted.get());
    scheduler.Start(Ticker(trace, destroyed, "stays"), &stays);
    driver.Frame();
    // One owner is detached but still exists, the other is deleted outright; both count as gone.
    detached->Detach();
    deleted.reset();
    // False straight away, with no pass in between.
    EXPECT_FALSE(scheduler.IsRunning(d));
    // Any pass will do, even one they aren't waiting for.
    scheduler.RunSlot(RoutineSlot::EndOfFrame);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(scheduler.Count(), 1);
    driver.Frame();
    EXPECT_EQ(trace, (Trace{"detached", "deleted", "stays", "stays"}));
}

TEST_F(Routines, StopAllStopsOnlyThatOwnersRoutines) {
    Owner a;
    Owner b;
    scheduler.Start(Ticker(trace, destroyed, "a1"), &a);
    scheduler.Start(Ticker(trace, destroyed, "b1"), &b);
    scheduler.Start(Ticker(trace, destroyed, "a2"), &a);
    scheduler.StopAll(&a);
    EXPECT_EQ(destroyed, 2);
    // A null owner must not match routines that have one, so b1 still ticks.
    scheduler.StopAll(nullptr);
    driver.Frame();
    EXPECT_EQ(trace, (Trace{"b1"}));
}

TEST_F(Routines, SchedulerDestroysSuspendedFramesWhenItGoes) {
    {
        RoutineScheduler local;
        local.Start(Ticker(trace, destroyed, "a"));
        local.Start(Nest(trace, destroyed, driver, 2));
        // Counts routines, not nested frames: two here, though four frames are suspended, one for
        // the ticker and three for the nest.
        EXPECT_EQ(local.Count(), 2);
    }
    EXPECT_EQ(destroyed, 4);
}

// An empty Routine has no body to run, and the other finishes within Start. Either way there is
// nothing left to stop, and 0 stands for that.
TEST_F(Routines, EmptyOrFinishedRoutinesGetNoId) {
    EXPECT_EQ(scheduler.Start(Routine{}), 0);
    EXPECT_EQ(scheduler.Start(Child(trace, driver, WaitKind::None)), 0);
    EXPECT_EQ(scheduler.Count(), 0);
    EXPECT_FALSE(scheduler.IsRunning(0));
}

// ---- exceptions

Routine Throws(int& destroyed, WaitKind before) {
    Guard guard{destroyed};
    if (before == WaitKind::NextFrame) co_await WaitForNextFrame{};
    // Without the wait this is thrown while Start is still running the body.
    throw std::runtime_error("the lamp broke");
}

Routine AwaitsThrower(int& destroyed, Trace& trace) {
    Guard guard{destroyed};
    // The child's exception comes out of this co_await. Nothing here catches it, so the line below
    // is skipped and both frames unwind.
    co_await Throws(destroyed, WaitKind::NextFrame);
    trace.push_back("parent went on");
}

Routine CatchesThrower(int& destroyed, Trace& trace) {
    Guard guard{destroyed};
    try {
        co_await Throws(destroyed, WaitKind::NextFrame);
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
    // Placed after the try block because C++ does not allow co_await inside a catch handler.
    co_await WaitForNextFrame{};
    trace.push_back("parent went on");
}

Routine ThrowingPredicate(int& destroyed) {
    Guard guard{destroyed};
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void.
    co_await WaitUntil{[]() -> bool { throw std::runtime_error("the lamp broke"); }};
}

enum class Failure { AtStart, AfterWait, InChild, InPredicate };

const char* FailureName(Failure f) {
    switch (f) {
        case Failure::AtStart: return "AtStart";
        case Failure::AfterWait: return "AfterWait";
        case Failure::InChild: return "InChild";
        case Failure::InPredicate: return "InPredicate";
    }
    return "?";
}
void PrintTo(Failure f, std::ostream* os) { *os << FailureName(f); }

class RoutineExceptions : public Routines, public testing::WithParamInterface<Failure> {};

// Wherever the exception arises, it must be logged once under the owner's name and end that
// routine alone. The ticker has the same owner, which shows that the owner's other routines carry
// on.
TEST_P(RoutineExceptions, AreLoggedAndEndOnlyThatRoutine) {
    Owner owner;
    owner.name = "Lamp";
    Routine routine;
    int frames = 1;  // frames it takes to reach the throw
    switch (GetParam()) {
        case Failure::AtStart:
            routine = Throws(destroyed, WaitKind::None);
            frames = 0;
            break;
        case Failure::AfterWait:
            routine = Throws(destroyed, WaitKind::NextFrame);
            break;
        case Failure::InChild:
            routine = AwaitsThrower(destroyed, trace);
            break;
        case Failure::InPredicate:
            routine = ThrowingPredicate(destroyed);
            break;
    }
    const RoutineId id = scheduler.Start(std::move(routine), &owner);
    // Only a throw within Start yields no id; in the other cases the routine is waiting when Start
    // returns.
    EXPECT_EQ(id == 0, frames == 0);
    scheduler.Start(Ticker(trace, destroyed, "other"), &owner);
    driver.Frames(frames);
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "the lamp broke"));
    EXPECT_EQ(log.entries()[0].contextName, "Lamp");
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(scheduler.Count(), 1);
    // In the child case both the thrower's and the parent's guards are counted.
    EXPECT_EQ(destroyed, GetParam() == Failure::InChild ? 2 : 1);
    driver.Frame();
    // The ticker runs in each frame stepped: the one that reaches the throw, if any, and the one
    // just above.
    EXPECT_EQ(trace, (frames ? Trace{"other", "other"} : Trace{"other"}));
}

INSTANTIATE_TEST_SUITE_P(Where, RoutineExceptions,
                         testing::Values(Failure::AtStart, Failure::AfterWait, Failure::InChild,
                                         Failure::InPredicate),
                         [](const testing::TestParamInfo<Failure>& info) {
                             return std::string(FailureName(info.param));
                         });

TEST_F(Routines, ParentCanCatchWhatItsChildThrows) {
    scheduler.Start(CatchesThrower(destroyed, trace));
    driver.Frames(3);
    // The throw is caught in frame 1 and the wait after it ends in frame 2, so the routine
    // finishes normally. A caught exception is not logged.
    EXPECT_EQ(trace, (Trace{"caught the lamp broke", "parent went on"}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace engine::test

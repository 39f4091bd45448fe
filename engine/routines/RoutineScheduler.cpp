/*
 * Keeps started coroutine frames in a vector and runs each one from wait to wait. Start runs a new
 * body at once and RunSlot later resumes the entries that IsDue finds ready; both go through
 * Resume, and Settle then destroys the frame or records its next wait. Bodies, predicates and
 * destroyed frames can call back in and grow the vector, so methods pass indices and look entries
 * up again after such a call. An ended entry usually stays as an empty slot until Compact erases
 * it after a pass.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
RoutineScheduler* currentScheduler = nullptr;

// An exception_ptr can't be read directly, so it is rethrown to reach the message; anything not
// derived from std::exception gets the fixed text.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}
}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return currentScheduler;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    currentScheduler = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    // Frames' locals may call back in; they can still stop, but nothing new starts.
    closing_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].root) Destroy(i);
    }
    if (currentScheduler == this) currentScheduler = nullptr;
}

const Clock& RoutineScheduler::clock() const {
    // Without any clock, time stands still at zero.
    static const Clock stillClock;
    if (clock_) return *clock_;
    if (const Clock* c = Clock::Current()) return *c;
    return stillClock;
}

RoutineId RoutineScheduler::Start(Routine routine, Object* owner) {
    // From here the frame belongs to the scheduler, so each early return has to destroy it.
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (closing_ || handle.done()) {
        handle.destroy();
        return 0;
    }
    Entry entry;
    entry.id = nextId_++;
    entry.root = handle;
    entry.leaf = handle;
    // Kept apart from the Ref, which reads null both for a routine without an owner and for one
    // whose owner is gone.
    entry.owned = owner != nullptr;
    entry.owner = owner;
    entries_.push_back(std::move(entry));
    ++live_;
    // Taken before Resume, since the body may start further routines and this entry is then no
    // longer the last.
    const std::size_t index = entries_.size() - 1;
    const RoutineId id = entries_[index].id;
    Resume(index);
    if (entries_[index].root) return id;
    // Ended at once: nothing can be holding the last index, so drop it now.
    if (index == entries_.size() - 1) entries_.pop_back();
    return 0;
}

std::size_t RoutineScheduler::Find(RoutineId id) const {
    // Ids grow with each start and entries keep start order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, RoutineId value) { return e.id < value; });
    // With ids 3, 5 and 8, asking for 5 gives index 1; asking for 6 lands on 8 and gives the size,
    // 3, which means not found.
    if (it == entries_.end() || it->id != id) return entries_.size();
    return static_cast<std::size_t>(it - entries_.begin());
}

void RoutineScheduler::Stop(RoutineId id) {
    if (id <= 0) return;
    const std::size_t index = Find(id);
    if (index < entries_.size()) StopAt(index);
}

void RoutineScheduler::StopAll(Object* owner) {
    if (!owner) return;
    // Fixed up front: routines started by the frames being destroyed land past `count` and are
    // left alone.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (e.root && !e.stopped && e.owner.get() == owner) StopAt(i);
    }
}

void RoutineScheduler::Clear() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) StopAt(i);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    if (id <= 0) return false;
    const std::size_t index = Find(id);
    if (index >= entries_.size()) return false;
    const Entry& e = entries_[index];
    // A routine whose owner is gone already reads as not running, although Count() includes it
    // until a pass destroys it.
    return e.root && !e.stopped && (!e.owned || e.owner);
}

void RoutineScheduler::StopAt(std::size_t index) {
    Entry& e = entries_[index];
    if (!e.root || e.stopped) return;
    if (e.running) {
        // Destroyed once it suspends; never resumed again.
        e.stopped = true;
        --live_;
        return;
    }
    Destroy(index);
}

void RoutineScheduler::Destroy(std::size_t index) {
    Entry& e = entries_[index];
    // Emptied before the frame goes, so a call coming back in from its locals finds this entry
    // dead and can't destroy it twice.
    Routine::Handle root = std::exchange(e.root, {});
    e.leaf = {};
    e.owner = nullptr;
    // One stopped while running was already taken off the count in StopAt.
    if (!e.stopped) --live_;
    e.stopped = true;
    dirty_ = true;
    // Last, and through a copy: the frame's locals may start or stop routines, growing the
    // vector under `e`.
    if (root) root.destroy();
}

void RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle leaf = entries_[index].leaf;
    auto& promise = leaf.promise();
    promise.waitKind = WaitKind::None;
    promise.predicate = nullptr;  // let go of what the last wait captured
    entries_[index].running = true;
    ++depth_;
    leaf.resume();
    --depth_;
    // Indexed afresh, because the body may have started routines and moved the vector's storage.
    entries_[index].running = false;
    Settle(index);
}

void RoutineScheduler::Settle(std::size_t index) {
    Entry& e = entries_[index];
    // Checked before `stopped`, so an exception is still logged when the routine stopped itself in
    // its last run.
    if (e.root.done()) {
        if (const std::exception_ptr& error = e.root.promise().exception) {
            Log::Error("Routine ended by an exception: " + Describe(error), e.owner.get());
        }
        Destroy(index);
        return;
    }
    if (e.stopped) {
        Destroy(index);
        return;
    }
    // Searched again from the root, as the last run may have entered another awaited routine or
    // come back out of one.
    Routine::Handle leaf = e.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    e.leaf = leaf;
    const auto& promise = leaf.promise();
    const Clock& c = clock();
    e.kind = promise.waitKind;
    e.waitFrame = c.frameCount();
    // The wake time is fixed at suspension: 1.5 seconds set at time 10.0 gives 11.5, and the first
    // Update slot at or past that resumes the routine.
    if (e.kind == WaitKind::Seconds) {
        e.wakeTime = c.timeAsDouble() + promise.waitSeconds;
    } else if (e.kind == WaitKind::SecondsRealtime) {
        e.wakeTime = c.unscaledTimeAsDouble() + promise.waitSeconds;
    }
}

// Tells whether the wait is over: WaitUntil wants true and WaitWhile wants false, so a While
// predicate answering false gives false == false and ends the wait. It may destroy the routine,
// and then answers false so that RunSlot doesn't resume it.
bool RoutineScheduler::Ask(std::size_t index, bool wanted) {
    const auto& predicate = entries_[index].leaf.promise().predicate;
    if (!predicate) return true;
    // Marked running so that a predicate stopping its own routine doesn't destroy itself.
    entries_[index].running = true;
    ++depth_;
    bool answer = false;
    bool failed = false;
    try {
        answer = predicate() == wanted;
    } catch (...) {
        failed = true;
        Log::Error(
            "Routine ended by an exception in its wait: " + Describe(std::current_exception()),
            entries_[index].owner.get());
    }
    --depth_;
    // Looked up only now, since the predicate may have started routines and moved the entries.
    Entry& e = entries_[index];
    e.running = false;
    if (failed || e.stopped) {
        Destroy(index);
        return false;
    }
    return answer;
}

bool RoutineScheduler::IsDue(std::size_t index, RoutineSlot slot) {
    const Entry& e = entries_[index];
    switch (slot) {
        case RoutineSlot::FixedUpdate:
            return e.kind == WaitKind::FixedUpdate;
        case RoutineSlot::EndOfFrame:
            return e.kind == WaitKind::EndOfFrame;
        case RoutineSlot::Update:
            break;
    }
    const Clock& c = clock();
    switch (e.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            // A wait set in frame 12 is over from frame 13 on. A suspension that recorded no wait
            // is treated the same way.
            return c.frameCount() > e.waitFrame;
        case WaitKind::Seconds:
            return c.timeAsDouble() >= e.wakeTime;
        case WaitKind::SecondsRealtime:
            return c.unscaledTimeAsDouble() >= e.wakeTime;
        case WaitKind::Until:
            return Ask(index, true);
        case WaitKind::While:
            return Ask(index, false);
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate:
            break;
    }
    return false;
}

void RoutineScheduler::RunSlot(RoutineSlot slot) {
    // `depth_` catches a call from a body that Start is running outside a pass; `inPass_` also
    // covers frames destroyed during a pass, which don't raise the depth.
    if (inPass_ || depth_ > 0) {
        Log::Error("Routines can't be run from inside a routine");
        return;
    }
    inPass_ = true;
    // Each entry is looked at once, so a wait set in this pass isn't over in it; routines
    // started during the pass sit past `count` and wait for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = entries_[i];
        if (!e.root || e.stopped) continue;
        if (e.owned && !e.owner) {
            Destroy(i);
            continue;
        }
        if (IsDue(i, slot) && entries_[i].root) Resume(i);
    }
    inPass_ = false;
    if (dirty_) Compact();
}

// Erasing shifts indices, so it waits until the loop in RunSlot is done. Entries that end outside
// a pass keep their empty slots until the next RunSlot.
void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    dirty_ = false;
}

}  // namespace engine

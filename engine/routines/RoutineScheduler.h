#pragma once
// Owns started routines and resumes them at the host's slots of the frame, in start order so
// runs repeat exactly. Each routine belongs to an owner object and ends, unresumed, once that
// owner is gone. Stopping is deferred while a routine is running: its frame is destroyed only
// while it is suspended.

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineSlot.h"

namespace engine {

class Clock;

// 0 means none.
using RoutineId = int;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler the host runs; Behaviour::StartRoutine starts routines on it.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    // The clock waits are measured against; null (the default) means Clock::Current().
    void SetClock(const Clock* clock) { clock_ = clock; }

    // Runs the body up to its first wait. Returns 0 when it ended there (or was empty);
    // owner null means the routine is the scheduler's own and only ends or is stopped.
    RoutineId Start(Routine routine, Object* owner = nullptr);
    void Stop(RoutineId id);
    void StopAll(Object* owner);
    // Every routine, whoever owns it.
    void Clear();

    bool IsRunning(RoutineId id) const;
    // Routines started and not yet ended or stopped.
    int Count() const { return live_; }

    // Resumes every routine whose wait is over at this slot, except those that set their
    // wait (or started) during this same pass.
    void RunSlot(RoutineSlot slot);

private:
    struct Entry {
        RoutineId id = 0;
        WaitKind kind = WaitKind::None;
        bool owned = false;
        bool running = false;  // its body (or its wait's predicate) is on the stack
        bool stopped = false;
        int waitFrame = 0;
        double wakeTime = 0.0;
        Routine::Handle root;  // empty once ended
        Routine::Handle leaf;  // innermost awaited routine: the one to resume
        Ref<Object> owner;
    };

    const Clock& clock() const;
    std::size_t Find(RoutineId id) const;
    void Resume(std::size_t index);
    void Settle(std::size_t index);
    bool IsDue(std::size_t index, RoutineSlot slot);
    bool Ask(std::size_t index, bool wanted);
    void StopAt(std::size_t index);
    void Destroy(std::size_t index);
    void Compact();

    // Append-only while anything runs; dead entries are dropped after a pass, keeping order.
    std::vector<Entry> entries_;
    const Clock* clock_ = nullptr;
    RoutineId nextId_ = 1;
    int live_ = 0;
    int depth_ = 0;  // bodies and predicates on the stack
    bool inPass_ = false;
    bool dirty_ = false;
    bool closing_ = false;
};

}  // namespace engine

#pragma once
// What a routine can wait for, written as a full statement: `co_await WaitForSeconds{1.5f};`.
// Each wait is plain data; the routine's promise records it and the scheduler decides when it
// is over. A wait is never over in the same scheduler pass that set it.

#include <functional>

namespace engine {

// Over in the Update slot of the next frame.
struct WaitForNextFrame {};

// Over in the EndOfFrame slot of this frame, or of the next one when set during that slot.
struct WaitForEndOfFrame {};

// Over in the FixedUpdate slot of the next physics step.
struct WaitForFixedUpdate {};

// Over in the first Update slot where game time has moved on by `seconds` (so never while
// the time scale is 0).
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Like WaitForSeconds, on unscaled (real) time.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

// Asked in each Update slot; over once the predicate answers true. An empty one is over at once.
struct WaitUntil {
    std::function<bool()> predicate;
};

// Asked in each Update slot; over once the predicate answers false.
struct WaitWhile {
    std::function<bool()> predicate;
};

}  // namespace engine

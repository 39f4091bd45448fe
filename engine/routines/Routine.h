#pragma once
// A routine: a C++20 coroutine that runs across frames by awaiting waits (Waits.h) or other
// routines. The Routine owns its frame until it is handed to a RoutineScheduler, which runs
// the body at once up to its first wait. Awaiting a routine runs it in place: the parent goes
// on in the slot where the child ends, and not at all later if the child ends without waiting.
//
//     Routine FadeOut(Fader& f) {
//         while (f.alpha > 0) {
//             f.alpha -= Time::deltaTime();
//             co_await WaitForNextFrame{};
//         }
//         co_await Flash(f);
//     }
//
// Keep bodies plain: free or member functions (not capturing lambdas) and co_await as a
// full statement; g++ 12 miscompiles the other forms.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/routines/Waits.h"

namespace engine {

class RoutineScheduler;

enum class WaitKind : unsigned char {
    None,
    NextFrame,
    EndOfFrame,
    FixedUpdate,
    Seconds,
    SecondsRealtime,
    Until,
    While,
};

namespace detail {
struct RoutineFinalAwaiter;
struct RoutineChildAwaiter;
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False once moved from or handed to a scheduler.
    bool valid() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutineChildAwaiter;

    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

namespace detail {

// At its end a child hands control straight back to the routine awaiting it.
struct RoutineFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle self) noexcept;
    void await_resume() const noexcept {}
};

// Owns the awaited child for as long as the parent waits on it, so destroying the parent's
// frame destroys the child's too.
struct RoutineChildAwaiter {
    Routine child;

    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle parent);
    void await_resume();
};

}  // namespace detail

struct Routine::promise_type {
    // The wait this routine is suspended on; the scheduler reads it.
    WaitKind waitKind = WaitKind::None;
    float waitSeconds = 0.0f;
    std::function<bool()> predicate;

    Handle parent;  // the routine awaiting this one
    Handle child;   // the routine this one awaits
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // The scheduler (or the awaiting parent) runs the first part, so it is known to whoever
    // may want to stop it from inside.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::RoutineFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    // Travels up to the awaiting parent, and is logged by the scheduler at the top.
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(WaitForNextFrame) { return Wait(WaitKind::NextFrame); }
    std::suspend_always await_transform(WaitForEndOfFrame) { return Wait(WaitKind::EndOfFrame); }
    std::suspend_always await_transform(WaitForFixedUpdate) { return Wait(WaitKind::FixedUpdate); }
    std::suspend_always await_transform(WaitForSeconds w) {
        waitSeconds = w.seconds;
        return Wait(WaitKind::Seconds);
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
        waitSeconds = w.seconds;
        return Wait(WaitKind::SecondsRealtime);
    }
    std::suspend_always await_transform(WaitUntil w) {
        predicate = std::move(w.predicate);
        return Wait(WaitKind::Until);
    }
    std::suspend_always await_transform(WaitWhile w) {
        predicate = std::move(w.predicate);
        return Wait(WaitKind::While);
    }
    detail::RoutineChildAwaiter await_transform(Routine&& child) { return {std::move(child)}; }

private:
    std::suspend_always Wait(WaitKind kind) {
        waitKind = kind;
        return {};
    }
};

namespace detail {

inline std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle self) noexcept {
    Routine::Handle parent = self.promise().parent;
    if (!parent) return std::noop_coroutine();
    parent.promise().child = {};
    return parent;
}

inline bool RoutineChildAwaiter::await_ready() const noexcept {
    return !child.handle_ || child.handle_.done();
}

inline bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    Routine::Handle h = child.handle_;
    h.resume();
    if (h.done()) return false;  // ended without waiting: the parent carries straight on
    h.promise().parent = parent;
    parent.promise().child = h;
    return true;
}

inline void RoutineChildAwaiter::await_resume() {
    if (child.handle_ && child.handle_.promise().exception) {
        std::rethrow_exception(child.handle_.promise().exception);
    }
}

}  // namespace detail

}  // namespace engine

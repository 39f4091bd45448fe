/*
 * Plays child tweens and callbacks on one timeline that is itself a tween. Place takes ownership
 * of a child from the current manager and lengthens the timeline; Apply later turns the sequence's
 * progress into a time and moves each child there.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) {}

void Sequence::Extend(float end) {
    end_ = std::max(end_, end);
    SetDuration(end_);
}

void Sequence::Place(Tween* tween, float start) {
    if (!tween || tween == this) return;
    // Release hands over only a tween that the manager holds and that has not begun, so a null
    // result covers every other case.
    std::unique_ptr<Tween> owned =
        TweenManager::Current() ? TweenManager::Current()->Release(tween) : nullptr;
    if (!owned) {
        Log::Warning(
            "A tween can join one sequence only, and only while it waits in the tween manager");
        return;
    }
    if (!std::isfinite(owned->TotalDuration())) {
        Log::Warning("A tween that loops for ever cannot be put into a sequence");
        return;
    }
    start = std::max(0.0f, std::isfinite(start) ? start : 0.0f);
    lastStart_ = start;
    // With a 2 s tween appended first, a 1 s tween appended next starts at 2 and moves the end to
    // 3.
    Extend(start + owned->TotalDuration());
    items_.push_back({std::move(owned), start});
}

Sequence* Sequence::Append(Tween* tween) {
    Place(tween, end_);
    return this;
}
Sequence* Sequence::Join(Tween* tween) {
    Place(tween, lastStart_);
    return this;
}
Sequence* Sequence::Insert(float atTime, Tween* tween) {
    Place(tween, atTime);
    return this;
}
Sequence* Sequence::AppendInterval(float seconds) {
    // Only the end moves, so a Join after an interval still lines up with the last placed tween.
    if (std::isfinite(seconds) && seconds > 0.0f) Extend(end_ + seconds);
    return this;
}
Sequence* Sequence::AppendCallback(Callback callback) {
    return InsertCallback(end_, std::move(callback));
}
Sequence* Sequence::InsertCallback(float atTime, Callback callback) {
    if (callback) callbacks_.push_back({std::max(0.0f, atTime), std::move(callback), false});
    return this;
}

void Sequence::Apply(float eased) {
    const float time = eased * end_;
    for (Item& item : items_) {
        Tween& t = *item.tween;
        // Goto excludes the child's delay, so it is taken off here; a negative result means the
        // child is still waiting.
        const float local = time - item.start - t.delay();
        if (local < 0.0f || t.isComplete() || t.isKilled()) continue;
        t.Goto(local);
    }
    for (Timed& c : callbacks_) {
        if (!c.fired && time >= c.time) {
            // Marked before the call, so a callback that moves the sequence again does not run
            // itself twice.
            c.fired = true;
            c.callback();
        }
    }
}

}  // namespace engine

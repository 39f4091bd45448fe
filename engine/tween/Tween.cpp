/*
 * Keeps a tween's clock and turns it into eased progress. Advance adds frame time and, once the
 * delay is over, calls Goto, which lets Position work out the loop and call Begin and Apply, then
 * checks for completion. A sequence calls Goto directly. Killed and complete are final states:
 * once either is set, the tween no longer moves.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(float duration)
    : duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

Tween* Tween::SetEase(Ease value) {
    ease_ = value;
    return this;
}
Tween* Tween::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return this;
}
Tween* Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless, and 0 is treated as one loop.
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
    return this;
}
Tween* Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return this;
}
Tween* Tween::SetTarget(Object* target) {
    target_ = target;
    // Remembers that a target was set, so that a reference gone null can be told from a tween that
    // never had one.
    hasTarget_ = target != nullptr;
    return this;
}
Tween* Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return this;
}
Tween* Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return this;
}

float Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

void Tween::Kill(bool complete) {
    if (killed_ || complete_) return;
    if (complete) {
        Complete();
        return;
    }
    killed_ = true;
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    // An endless tween has no end to jump to, so it is killed and its completion callback does not
    // run.
    if (loops_ < 0) {
        killed_ = true;
        return;
    }
    Goto(TotalDuration() - delay_);
}

void Tween::Position(float time) {
    // Checked before Begin and Apply, so neither touches a destroyed target.
    if (TargetGone()) {
        killed_ = true;
        return;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    float loopTime = time;
    int loop = 0;
    if (duration_ > 0.0f) {
        loop = static_cast<int>(std::floor(time / duration_));
        loopTime = time - static_cast<float>(loop) * duration_;
        // Holds the exact end on the last loop: with duration 2 and 3 loops, time 6 gives loop 3,
        // which becomes loop 2 at its full 2 s rather than the start of a fourth.
        if (loops_ >= 0 && loop >= loops_) {
            loop = loops_ - 1;
            loopTime = duration_;
        }
        raw_ = loopTime / duration_;
    } else {
        raw_ = 1.0f;
    }
    // Odd loops run backwards, so a yoyo with an even loop count ends at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) raw_ = 1.0f - raw_;
    Apply(Easing::Evaluate(ease_, raw_));
    if (onUpdate_) onUpdate_();
}

void Tween::Goto(float time) {
    if (killed_ || complete_) return;
    elapsed_ = delay_ + std::max(0.0f, time);
    Position(std::max(0.0f, time));
    // The target may be gone, or the update callback may have killed the tween; neither counts as
    // completion.
    if (killed_) return;
    if (loops_ >= 0 && elapsed_ >= TotalDuration()) {
        complete_ = true;
        if (onComplete_) onComplete_();
    }
}

bool Tween::Advance(float deltaTime) {
    if (killed_ || complete_) return true;
    // Tested before time is added, so a pause also holds the delay.
    if (paused_) return false;
    elapsed_ += std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    if (elapsed_ < delay_) return false;
    // Time beyond the delay is kept: with a delay of 1, two steps of 0.6 start the tween at 0.2.
    Goto(elapsed_ - delay_);
    return complete_ || killed_;
}

Tweener::Tweener(float duration, std::function<void()> begin, std::function<void(float)> apply)
    : Tween(duration), begin_(std::move(begin)), apply_(std::move(apply)) {}

void Tweener::Begin() {
    if (begin_) begin_();
}

void Tweener::Apply(float eased) {
    if (apply_) apply_(eased);
}

}  // namespace engine

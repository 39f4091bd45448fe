#pragma once
// One timed change: after its delay it runs for its duration (per loop), easing its progress,
// and calls its completion callback when the last loop ends. A tween bound to a target stops
// silently when the target is destroyed. Tweens are owned by the tween manager, or by the
// sequence they were put into; the pointer a caller gets stays valid until the tween ends
// (keep its id to ask later).

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1 };

class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    Tween* SetEase(Ease value);
    Tween* SetDelay(float seconds);
    // -1 loops for ever.
    Tween* SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time, also while the game is paused.
    Tween* SetUpdate(bool ignoreTimeScale);
    Tween* SetTarget(Object* target);
    Tween* OnComplete(Callback callback);
    Tween* OnUpdate(Callback callback);

    int id() const { return id_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }
    bool isPlaying() const { return !complete_ && !killed_ && !paused_; }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Stops it; with complete, it jumps to its end first and calls its completion callback.
    void Kill(bool complete = false);
    // Jumps to the end of its last loop.
    void Complete();

    // Advances by a step of time; true once it has completed. Used by its owner.
    bool Advance(float deltaTime);
    // Puts it at a time from its start (delay excluded), for sequences.
    void Goto(float time);
    // A loop count of -1 is infinite.
    float TotalDuration() const;

protected:
    explicit Tween(float duration);
    // Called once, when it first moves after its delay (tweens read their start value here).
    virtual void Begin() {}
    // Eased progress of the current loop (0..1, beyond for back and elastic curves).
    virtual void Apply(float eased) = 0;
    // Raw loop progress, for tweens that shape their own curve.
    float RawProgress() const { return raw_; }
    bool TargetGone() const { return hasTarget_ && !target_; }
    void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

private:
    friend class TweenManager;
    void Position(float time);

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool begun_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool hasTarget_ = false;
    float elapsed_ = 0.0f;  // including the delay
    float raw_ = 0.0f;
    Ref<Object> target_;
    Callback onComplete_;
    Callback onUpdate_;
    int id_ = 0;
};

// A tween of any value through a setter: apply receives the eased progress and sets the value
// between the start that begin read and the end.
class Tweener : public Tween {
public:
    Tweener(float duration, std::function<void()> begin, std::function<void(float)> apply);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    std::function<void()> begin_;
    std::function<void(float)> apply_;
};

}  // namespace engine

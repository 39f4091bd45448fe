/*
 * Runs named clip states: the play calls set flags, weights and fade rates, and Advance, called by
 * Update with the frame's delta time, carries them out. Names are the key for nearly every call,
 * found by a linear search in GetState, and AddClip keeps them unique. Awake registers the default
 * clip before Start plays it, because playing looks the state up by name. A state ends through
 * StopState, whether by request, by a finished fade-out or by reaching its end.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::AddClip(AnimationClip* newClip, const std::string& newName) {
    if (!newClip) return;
    if (AnimationState* existing = GetState(newName)) {
        existing->clip = newClip;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->name = newName;
    state->clip = newClip;
    // The clip's wrap mode is read only here, when the state is made; replacing the clip of an
    // existing state leaves that state's wrap mode as it was.
    state->wrapMode = newClip->wrapMode;
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    // This destroys the state, so a pointer got earlier from GetState dangles. Adding states is
    // harmless to such pointers, since the vector moves only the owning pointers.
    std::erase_if(states_,
                  [name](const std::unique_ptr<AnimationState>& s) { return s->name == name; });
}

void Animation::RemoveClip(const AnimationClip* removed) {
    if (!removed) return;
    std::erase_if(states_, [removed](const std::unique_ptr<AnimationState>& s) {
        return s->clip.get() == removed;
    });
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state ? state->clip.get() : nullptr;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

// Rewinds as well as disabling, so the next Play begins at time 0. Clearing the fade flags keeps
// an old fade from acting on a restarted state.
void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.weight = 0.0f;
    state.time = 0.0f;
    state.fading_ = false;
    state.stopWhenFaded_ = false;
}

bool Animation::Play(PlayMode mode) {
    const AnimationClip* c = clip.get();
    return c && Play(c->name, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    for (const auto& s : states_) {
        if (s.get() == target) continue;
        if (mode == PlayMode::StopAll || s->layer == target->layer) StopState(*s);
    }
    // The time is left alone: a state already running carries on from where it is, now at full
    // weight and with its fade cancelled.
    target->enabled = true;
    target->weight = 1.0f;
    target->fading_ = false;
    target->stopWhenFaded_ = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Warning("The animation state " + std::string(name) +
                         " could not be played because it couldn't be found!",
                     this);
        return;
    }
    // Written as a negated comparison so that NaN also takes the immediate path.
    if (!(fadeLength > 0.0f) || !std::isfinite(fadeLength)) {
        Play(name, mode);
        return;
    }
    // The rate is for a full 0 to 1 change. With a fadeLength of 0.5 it is 2 per second, so a
    // state at weight 0.4 is gone after 0.2 seconds.
    const float rate = 1.0f / fadeLength;
    for (const auto& s : states_) {
        AnimationState& state = *s;
        if (&state == target || !state.enabled) continue;
        if (mode != PlayMode::StopAll && state.layer != target->layer) continue;
        state.fading_ = true;
        state.fadeTarget_ = 0.0f;
        state.fadeRate_ = rate;
        state.stopWhenFaded_ = true;
    }
    target->enabled = true;
    target->fading_ = true;
    target->fadeTarget_ = 1.0f;
    target->fadeRate_ = rate;
    target->stopWhenFaded_ = false;
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* state = GetState(name);
    if (!state || !std::isfinite(targetWeight)) return;
    state->enabled = true;
    if (!(fadeLength > 0.0f) || !std::isfinite(fadeLength)) {
        state->weight = targetWeight;
        state->fading_ = false;
        if (targetWeight <= 0.0f) StopState(*state);
        return;
    }
    state->fading_ = true;
    state->fadeTarget_ = targetWeight;
    // Unlike CrossFade, the rate follows the distance, so the blend takes the whole fadeLength:
    // 0.2 to 0.8 over 0.3 seconds gives 2 per second.
    state->fadeRate_ = std::abs(targetWeight - state->weight) / fadeLength;
    state->stopWhenFaded_ = targetWeight <= 0.0f;
    // The weight is already at the target, so the blend finishes here, stopping the state if that
    // target is 0 or less.
    if (state->fadeRate_ <= 0.0f) {
        state->fading_ = false;
        if (state->stopWhenFaded_) StopState(*state);
    }
}

void Animation::Stop() {
    for (const auto& s : states_) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) StopState(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// The state's own mode wins, then the component's; when both are Default the clip plays once and
// stops.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::Advance(float deltaTime) {
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    for (const auto& s : states_) {
        AnimationState& state = *s;
        if (!state.enabled) continue;
        if (std::isfinite(state.speed)) state.time += deltaTime * state.speed;
        if (state.fading_) {
            const float step = state.fadeRate_ * deltaTime;
            // Landing on the target when it is within one step prevents overshoot: at 0.9 heading
            // for 1 with a step of 0.15, the weight becomes exactly 1.
            if (std::abs(state.fadeTarget_ - state.weight) <= step) {
                state.weight = state.fadeTarget_;
                state.fading_ = false;
                if (state.stopWhenFaded_) {
                    StopState(state);
                    continue;
                }
            } else {
                state.weight += state.weight < state.fadeTarget_ ? step : -step;
            }
        }
        // A clip played once stops by itself at its end (its start when running backwards).
        if (EffectiveWrap(state) == WrapMode::Once) {
            const float l = state.length();
            if ((state.speed > 0.0f && state.time >= l) ||
                (state.speed < 0.0f && state.time <= 0.0f)) {
                StopState(state);
            }
        }
    }
}

void Animation::Awake() {
    if (AnimationClip* c = clip.get()) AddClip(c, c->name);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

}  // namespace engine

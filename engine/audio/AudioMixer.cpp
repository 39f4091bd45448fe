/*
 * Resolves mixer parameters from script values, snapshot blends and authored defaults, and moves
 * the blends over time. TransitionToSnapshots sets a start and a target for each blend and lists
 * the mixer as running; AdvanceTransitions then moves the listed mixers once per audio step and
 * drops those that have arrived. Blends stay after arrival, so a reached snapshot keeps supplying
 * its values.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {
// The mixers with a running transition.
std::vector<Ref<AudioMixer>>& Transitioning() {
    static std::vector<Ref<AudioMixer>> mixers;
    return mixers;
}
}  // namespace

const AudioMixerParameter* AudioMixer::Find(std::string_view name) const {
    for (const auto& p : exposedParameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

AudioMixer::Blend* AudioMixer::FindBlend(std::string_view name) {
    for (auto& b : blends_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

const AudioMixer::Blend* AudioMixer::FindBlend(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->FindBlend(name);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    // Rejecting NaN and infinity here keeps them out of the gains computed from script values.
    if (!Find(name) || !std::isfinite(value)) return false;
    for (auto& v : values_) {
        if (v.name == name) {
            v.value = value;
            return true;
        }
    }
    values_.push_back({std::string(name), value});
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    if (!Find(name)) return false;
    value = Value(name);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!Find(name)) return false;
    // Only the script's value goes; a blend that moved on underneath it shows through at its
    // current value.
    std::erase_if(values_, [name](const SetValue& v) { return v.name == name; });
    return true;
}

float AudioMixer::Value(std::string_view name, float fallback) const {
    // The order of these lookups is the precedence: script value, blend, default, fallback.
    for (const auto& v : values_) {
        if (v.name == name) return v.value;
    }
    if (const Blend* b = FindBlend(name)) return b->current;
    if (const AudioMixerParameter* p = Find(name)) return p->defaultValue;
    return fallback;
}

void AudioMixer::TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots,
                                       std::span<const float> weights, float timeToReach) {
    if (snapshots.size() != weights.size()) return;
    float total = 0.0f;
    for (size_t i = 0; i < snapshots.size(); ++i) {
        // The same test guards the sum below; the two must agree, or the weights would no longer
        // divide out to a mean.
        if (snapshots[i] && snapshots[i]->audioMixer.get() == this && weights[i] > 0.0f &&
            std::isfinite(weights[i]))
            total += weights[i];
    }
    if (!(total > 0.0f) || !std::isfinite(total)) return;

    // Freezes every blend where it is, so a transition that interrupts another starts without a
    // jump and parameters the new snapshots don't name stay put.
    for (Blend& b : blends_) b.from = b.to = b.current;
    for (size_t i = 0; i < snapshots.size(); ++i) {
        const AudioMixerSnapshot* snapshot = snapshots[i];
        if (!snapshot || snapshot->audioMixer.get() != this) continue;
        for (const AudioMixerParameter& p : snapshot->values) {
            if (FindBlend(p.name)) continue;
            // Parameters a snapshot names for the first time start at what they read now.
            const float now = Value(p.name);
            // Value also sees script settings, so a parameter set by script starts its blend from
            // that setting.
            blends_.push_back({p.name, now, now, now});
        }
    }
    // The target of each parameter: the weighted mean, where a snapshot that does not name a
    // parameter counts with the parameter's default.
    for (Blend& b : blends_) {
        float sum = 0.0f;
        bool named = false;
        for (size_t i = 0; i < snapshots.size(); ++i) {
            const AudioMixerSnapshot* snapshot = snapshots[i];
            if (!snapshot || snapshot->audioMixer.get() != this || !(weights[i] > 0.0f) ||
                !std::isfinite(weights[i]))
                continue;
            const float* value = snapshot->Find(b.name);
            named = named || value;
            const AudioMixerParameter* p = Find(b.name);
            // Weights 1 and 3, with -20 in the first snapshot and a default of 0 for the second,
            // give -20 / 4 = -5.
            sum += weights[i] * (value ? *value : (p ? p->defaultValue : 0.0f));
        }
        // Without a name in a counted snapshot the target stays at the frozen value instead of
        // falling to the default.
        if (named) b.to = sum / total;
    }

    if (!(timeToReach > 0.0f) || !std::isfinite(timeToReach)) {
        for (Blend& b : blends_) b.current = b.from = b.to;
        transitionLeft_ = transitionTime_ = 0.0f;
        return;
    }
    transitionTime_ = transitionLeft_ = timeToReach;
    auto& running = Transitioning();
    // A mixer listed twice would advance twice per step and arrive early.
    if (std::none_of(running.begin(), running.end(),
                     [this](const Ref<AudioMixer>& m) { return m.get() == this; }))
        running.emplace_back(this);
}

void AudioMixer::Advance(float deltaTime) {
    transitionLeft_ = std::max(0.0f, transitionLeft_ - deltaTime);
    // With 0.5 s left of 2 s, f is 0.75, so a blend from -20 to 0 reads -5. At the end f is
    // exactly 1, which also avoids dividing by a zero transition time.
    const float f = transitionLeft_ > 0.0f ? 1.0f - transitionLeft_ / transitionTime_ : 1.0f;
    for (Blend& b : blends_) b.current = b.from + (b.to - b.from) * f;
}

void AudioMixer::AdvanceTransitions(float unscaledDeltaTime) {
    auto& running = Transitioning();
    if (running.empty() || unscaledDeltaTime <= 0.0f) return;
    for (auto& m : running) {
        if (AudioMixer* mixer = m.get()) mixer->Advance(unscaledDeltaTime);
    }
    // Drops finished mixers and references that no longer lead to one.
    std::erase_if(running, [](const Ref<AudioMixer>& m) { return !m || !m->IsTransitioning(); });
}

}  // namespace engine

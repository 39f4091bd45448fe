/*
 * Converts a state's time between seconds and fractions of its clip, and keeps the duplicate-free
 * list of transforms that mixing is limited to.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

float AnimationState::length() const {
    const AnimationClip* c = clip.get();
    // A missing clip, or a NaN, infinite or non-positive length, counts as 0, so normalizedTime
    // does not divide by it.
    return c && std::isfinite(c->length) && c->length > 0.0f ? c->length : 0.0f;
}

float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

void AnimationState::normalizedTime(float value) {
    if (std::isfinite(value)) time = value * length();
}

void AnimationState::AddMixingTransform(Transform* mix, bool recursive) {
    if (!mix) return;
    mixingRecursive_ = recursive;
    for (const auto& t : mixingTransforms_) {
        if (t.get() == mix) return;
    }
    mixingTransforms_.emplace_back(mix);
}

void AnimationState::RemoveMixingTransform(Transform* mix) {
    std::erase_if(mixingTransforms_,
                  [mix](const Ref<Transform>& t) { return !t || t.get() == mix; });
}

}  // namespace engine

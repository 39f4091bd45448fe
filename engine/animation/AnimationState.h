#pragma once
// One named clip in a legacy clip player: its place in time, weight, layer and how it blends.
// States belong to their Animation; a pointer to one is good until the clip is removed.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {

class Transform;

enum class AnimationBlendMode { Blend = 0, Additive = 1 };
QV_ENUM_TABLE(AnimationBlendMode, {AnimationBlendMode::Blend, "Blend"},
              {AnimationBlendMode::Additive, "Additive"})

class AnimationState {
public:
    std::string name;
    Ref<AnimationClip> clip;
    bool enabled = false;
    float weight = 0.0f;
    float speed = 1.0f;
    float time = 0.0f;  // seconds; keeps counting past the end for looping and clamped modes
    int layer = 0;
    WrapMode wrapMode = WrapMode::Default;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;

    // The clip's length; 0 without a clip.
    float length() const;
    // time / length (0 for a clip of no length).
    float normalizedTime() const;
    void normalizedTime(float value);

    // Restricts the state to a bone (and, when recursive, the bones under it).
    void AddMixingTransform(Transform* mix, bool recursive = true);
    void RemoveMixingTransform(Transform* mix);
    const std::vector<Ref<Transform>>& mixingTransforms() const { return mixingTransforms_; }
    bool mixingRecursive() const { return mixingRecursive_; }

    // Cross-fade bookkeeping, driven by Animation.
    bool isFading() const { return fading_; }

private:
    friend class Animation;
    std::vector<Ref<Transform>> mixingTransforms_;
    bool mixingRecursive_ = true;
    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second
    bool stopWhenFaded_ = false;
};

}  // namespace engine

#pragma once
// A mixer asset: named parameters (group attenuations in decibels and the like) whose values
// come from a script (exposed parameters set with SetFloat), else from a blend of snapshots
// reached over time, else from their authored defaults. Groups read their attenuation here.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioMixerSnapshot;

struct AudioMixerParameter {
    std::string name;
    float defaultValue = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(defaultValue);
    }
};

class AudioMixer : public ScriptableObject {
public:
    // The parameters scripts may set, as authored.
    std::vector<AudioMixerParameter> exposedParameters;

    // False (and nothing changes) when the name is not exposed or the value is not finite.
    bool SetFloat(std::string_view name, float value);
    // False when the name is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the snapshots' value, or the authored default.
    bool ClearFloat(std::string_view name);

    // The value a parameter has now: set by script, else the snapshot blend, else the exposed
    // default, else `fallback`.
    float Value(std::string_view name, float fallback = 0.0f) const;

    // Moves every parameter the snapshots name towards their weighted mean over
    // `timeToReach` seconds of unscaled time (at once for 0 or less). Snapshots of other
    // mixers, negative weights and a list whose lengths differ are ignored; weights that add
    // up to nothing change nothing.
    void TransitionToSnapshots(std::span<AudioMixerSnapshot* const> snapshots,
                               std::span<const float> weights, float timeToReach);
    bool IsTransitioning() const { return transitionLeft_ > 0.0f; }

    // Moves every running transition on; the audio step of the frame calls it.
    static void AdvanceTransitions(float unscaledDeltaTime);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(exposedParameters);
    }

private:
    struct SetValue {
        std::string name;
        float value;
    };
    struct Blend {
        std::string name;
        float from;
        float to;
        float current;
    };
    const AudioMixerParameter* Find(std::string_view name) const;
    Blend* FindBlend(std::string_view name);
    const Blend* FindBlend(std::string_view name) const;
    void Advance(float deltaTime);

    std::vector<SetValue> values_;  // only the parameters set since load
    std::vector<Blend> blends_;     // every parameter a snapshot has reached or is reaching
    float transitionTime_ = 0.0f;
    float transitionLeft_ = 0.0f;
};

}  // namespace engine

#pragma once
// A stored set of mixer parameter values that the mixer can move to over time.

#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioMixerSnapshot : public ScriptableObject {
public:
    Ref<AudioMixer> audioMixer;
    // The values this snapshot holds; names it does not list keep their defaults.
    std::vector<AudioMixerParameter> values;

    // The snapshot's value of a parameter, or none.
    const float* Find(std::string_view name) const;
    // Its mixer moves to this snapshot alone.
    void TransitionTo(float timeToReach);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(audioMixer);
        QV_FIELD(values);
    }
};

}  // namespace engine

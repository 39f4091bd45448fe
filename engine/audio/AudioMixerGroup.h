#pragma once
// A group of a mixer that sources send their output to. Its attenuation is a mixer parameter
// in decibels (-80 dB or below is silence); a group sends on to its parent group.

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioMixerGroup : public ScriptableObject {
public:
    Ref<AudioMixer> audioMixer;
    Ref<AudioMixerGroup> parent;
    // The mixer parameter that holds this group's attenuation; none: 0 dB.
    std::string volumeParameter;

    // The linear gain of this group and the groups it sends to.
    float gain() const;

    static float DecibelsToGain(float decibels);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(audioMixer);
        QV_FIELD(parent);
        QV_FIELD(volumeParameter);
    }
};

}  // namespace engine

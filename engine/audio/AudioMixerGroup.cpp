#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

float AudioMixerGroup::DecibelsToGain(float decibels) {
    if (!(decibels > -80.0f)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::gain() const {
    // Chains are authored data: a loop among groups stops after a fixed depth.
    float total = 1.0f;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group && depth < 32; ++depth) {
        const AudioMixer* mixer = group->audioMixer.get();
        if (mixer && !group->volumeParameter.empty()) {
            total *= DecibelsToGain(mixer->Value(group->volumeParameter));
        }
        group = group->parent.get();
    }
    return total;
}

}  // namespace engine

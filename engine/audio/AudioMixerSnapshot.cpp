/*
 * Looks up a snapshot's own values and moves its mixer to it as a blend of one, where a weight of
 * 1 leaves those values unchanged.
 */
#include "engine/audio/AudioMixerSnapshot.h"

namespace engine {

const float* AudioMixerSnapshot::Find(std::string_view name) const {
    for (const auto& v : values) {
        if (v.name == name) return &v.defaultValue;
    }
    return nullptr;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    AudioMixer* mixer = audioMixer.get();
    if (!mixer) return;
    AudioMixerSnapshot* self = this;
    const float weight = 1.0f;
    mixer->TransitionToSnapshots({&self, 1}, {&weight, 1}, timeToReach);
}

}  // namespace engine

#pragma once
// A group of a mixer that sources send their output to.

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioMixerGroup : public ScriptableObject {
public:
    Ref<AudioMixer> audioMixer;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(audioMixer);
    }
};

}  // namespace engine

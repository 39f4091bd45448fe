#pragma once
// Sound data: only its length and rate matter until the mixer lands.

#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioClip : public ScriptableObject {
public:
    int samples = 0;
    int frequency = 44100;
    int channels = 1;

    float length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0.0f; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(samples);
        QV_FIELD(frequency);
        QV_FIELD(channels);
    }
};

}  // namespace engine

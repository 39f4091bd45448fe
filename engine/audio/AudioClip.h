#pragma once
// Sound data: PCM samples in [-1, 1], interleaved by channel, with their rate. A clip read
// from a WAV file carries its samples; a clip described only by its length (authored data,
// tests) reads as silence.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"

namespace engine {

class AudioClip : public ScriptableObject {
public:
    // Sample frames per channel.
    int samples = 0;
    int frequency = 44100;
    int channels = 1;

    float length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0.0f; }

    // A silent clip of that many sample frames; none for a size or rate that is not positive.
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    // One sample of one channel; 0 outside the clip or its data.
    float Sample(int frame, int channel) const {
        const long long at = static_cast<long long>(frame) * channels + channel;
        if (frame < 0 || channel < 0 || channel >= channels ||
            at >= static_cast<long long>(data_.size()))
            return 0.0f;
        return data_[static_cast<size_t>(at)];
    }
    // Copies interleaved samples out from frame `offsetSamples` on; false when nothing fits.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Writes interleaved samples from frame `offsetSamples` on, within the clip's length.
    bool SetData(std::span<const float> in, int offsetSamples);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(samples);
        QV_FIELD(frequency);
        QV_FIELD(channels);
    }

private:
    // Filled on demand: a clip without written data holds none.
    std::vector<float> data_;
};

}  // namespace engine

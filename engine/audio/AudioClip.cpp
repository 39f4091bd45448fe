/*
 * Creates clips and copies interleaved samples in and out of their storage, which is allocated
 * only by the first write. Offsets count sample frames, while the spans and the storage count
 * single floats, so both copies scale the offset by the channel count.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->samples = lengthSamples;
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples || channels <= 0) return false;
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels);
    const size_t total = static_cast<size_t>(samples) * static_cast<size_t>(channels);
    // With 100 stereo frames and offset 90, start is 180 of 200, so at most 20 floats are copied
    // and the rest of out is zeroed.
    const size_t count = std::min(out.size(), total - start);
    for (size_t i = 0; i < count; ++i) {
        // The storage may be shorter than the clip's stated length, and that part reads as
        // silence.
        out[i] = start + i < data_.size() ? data_[start + i] : 0.0f;
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0.0f);
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples || channels <= 0) return false;
    const size_t total = static_cast<size_t>(samples) * static_cast<size_t>(channels);
    // Sized for the whole clip, so a partial write leaves zeros around it.
    if (data_.size() < total) data_.resize(total, 0.0f);
    const size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels);
    const size_t count = std::min(in.size(), total - start);
    std::copy_n(in.begin(), count, data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine

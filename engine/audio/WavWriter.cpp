/*
 * Builds a complete WAV image in a string: a 44-byte header, then each sample as a little-endian
 * 16-bit integer.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string WriteWavImage(std::span<const float> samples, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) return {};
    // A trailing partial frame is dropped: 7 samples in 2 channels give 3 frames and 12 data
    // bytes.
    const auto frames = static_cast<std::uint32_t>(samples.size() / static_cast<size_t>(channels));
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::string out = "RIFF";
    out.reserve(44 + dataBytes);
    // The RIFF size leaves out its own 8-byte header, hence 36 and not 44.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    Put(out, static_cast<std::uint32_t>(channels * 2), 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(channels); ++i) {
        // NaN would pass through the clamp, so it becomes silence, and so do infinities; -1 maps
        // to -32767.
        const float s = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace engine

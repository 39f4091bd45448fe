#pragma once
// Writes samples as a 16-bit PCM WAV image, so that a mix can be listened to or measured.

#include <span>
#include <string>

namespace engine {

// Interleaved samples in [-1, 1] (outside values are limited); empty for no channels or rate.
std::string WriteWavImage(std::span<const float> samples, int channels, int sampleRate);

}  // namespace engine

#pragma once
// WAV images for tests that need clips on disk: silence, or a constant level that makes
// volumes readable straight off the mix.

#include <string>

namespace qvtest {

// `seconds` of mono silence at `frequency` samples per second.
std::string SilentWav(float seconds, int frequency = 8000);
// `seconds` of every sample at `level` (16-bit PCM), on each of `channels`.
std::string LevelWav(float seconds, float level, int frequency = 8000, int channels = 1);

}  // namespace qvtest

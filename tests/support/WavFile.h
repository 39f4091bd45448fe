#pragma once
// A silent 16-bit PCM WAV image, for tests that need voice clips on disk.

#include <string>

namespace qvtest {

// `seconds` of mono silence at `frequency` samples per second.
std::string SilentWav(float seconds, int frequency = 8000);

}  // namespace qvtest

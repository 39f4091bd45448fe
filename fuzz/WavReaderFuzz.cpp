// libFuzzer target for the WAV reader: any input must give a clip or an error, never a crash,
// and never more samples than its bytes can encode (no encoding stores more than two samples
// in a byte), so that no header can make the reader allocate past what the file holds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto clip = engine::ReadWavClip(std::span<const std::uint8_t>(data, size), error);
    if (clip && (clip->frequency <= 0 || clip->samples < 0)) __builtin_trap();
    if (clip && static_cast<std::size_t>(clip->samples) * static_cast<std::size_t>(clip->channels) >
                    2 * size)
        __builtin_trap();
    return 0;
}

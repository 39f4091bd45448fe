/*
 * Builds whole WAV files in memory as byte strings. SilentWav writes its own 44-byte header
 * followed by zero samples, while LevelWav fills float samples and leaves the encoding to the
 * engine's writer.
 */
#include "tests/support/WavFile.h"

#include <cstdint>
#include <vector>

#include "engine/audio/WavWriter.h"

namespace qvtest {

namespace {
// Writes the lowest byte first, as RIFF requires: 16 in 4 bytes becomes 10 00 00 00 in hex.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}  // namespace

std::string SilentWav(float seconds, int frequency) {
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(frequency));
    const std::uint32_t dataBytes = samples * 2;
    std::string out = "RIFF";
    // This size leaves out the first 8 bytes of the file, hence 44 - 8 = 36. One second at 8000 Hz
    // has 16000 data bytes, giving 16036.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<std::uint32_t>(frequency), 4);
    Put(out, static_cast<std::uint32_t>(frequency) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    out.append(dataBytes, '\0');
    return out;
}

std::string LevelWav(float seconds, float level, int frequency, int channels) {
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(frequency));
    const std::vector<float> samples(frames * static_cast<size_t>(channels), level);
    return engine::WriteWavImage(samples, channels, frequency);
}

}  // namespace qvtest

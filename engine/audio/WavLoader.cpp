/*
 * Turns the bytes of a WAV file into an audio clip of 32-bit float samples. LoadWavClip reads the
 * whole file into memory and passes it to ReadWavClip, which checks the chunk headers before SDL
 * parses and decodes the image. ToFloat then converts the decoded samples, and the clip takes its
 * length, rate and channel count from the format SDL reported. Failures travel back as a text in
 * `error`, and LoadWavClip logs them.
 */
#include "engine/audio/WavLoader.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/formats/ShownText.h"

namespace engine {

namespace {

// The decoded samples as 32-bit floats, same rate and channels.
bool ToFloat(const SDL_AudioSpec& wavFormat, const Uint8* buffer, Uint32 length,
             std::vector<float>& out, std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                          wavFormat.channels, wavFormat.freq) < 0) {
        error = SDL_GetError();
        return false;
    }
    // The conversion works in place, so the buffer needs room for its largest stage: len_mult is 2
    // for 16-bit input, so 400 bytes get 800.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // Without a conversion SDL_ConvertAudio does not run and len_cvt says nothing, so the input
    // length counts.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    out.resize(bytes / sizeof(float));
    if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return true;
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, size_t at) {
    // Little-endian; each byte is widened first, because a shift by 24 in plain int could reach
    // the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::string ChunkName(std::span<const std::uint8_t> bytes, size_t at) {
    return ShowText(std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4));
}

// SDL's reader allocates what a chunk declares before it reads the chunk, and it walks the
// chunks past the RIFF chunk's end, so every chunk header in the file is checked against the
// bytes that follow it first: a small file can then never ask for gigabytes.
bool ChunkSizesFit(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // `at` is the chunk's header and `body` the first byte after it; the RIFF size in an image of
    // 100 bytes may be 92 at most.
    const auto fits = [&](size_t at, size_t body) {
        const std::uint32_t declared = ReadU32(bytes, at + 4);
        if (declared <= bytes.size() - body) return true;
        error = fmt::format("the '{}' chunk declares {} bytes but only {} follow",
                            ChunkName(bytes, at), declared, bytes.size() - body);
        return false;
    };
    if (!fits(0, 8)) return false;
    for (size_t at = 12; bytes.size() - at >= 8;) {
        if (!fits(at, at + 8)) return false;
        const std::uint32_t declared = ReadU32(bytes, at + 4);
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(declared) + (declared & 1);  // chunks are padded to even
        // An odd last chunk without its pad byte leads one past the end, where the unsigned
        // subtraction in the loop test would wrap.
        if (at >= bytes.size()) break;
    }
    return true;
}

}  // namespace

std::unique_ptr<AudioClip> ReadWavClip(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    // SDL_RWFromConstMem takes the size as an int.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "the file is too large";
        return nullptr;
    }
    if (!ChunkSizesFit(bytes, error)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 lets SDL close `rw`, on failure too.
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const int frameBytes = (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * wavFormat.channels;
    std::vector<float> pcm;
    const bool readable =
        frameBytes > 0 && wavFormat.freq > 0 && ToFloat(wavFormat, buffer, length, pcm, error);
    SDL_FreeWAV(buffer);
    if (!readable) {
        // The frame size and rate tests leave no reason of their own.
        if (error.empty()) error = "the sample format is not readable";
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    // `length` counts decoded bytes: 400 bytes of 16-bit stereo, 4 to a frame, make 100 samples
    // per channel.
    clip->samples = static_cast<int>(length / static_cast<Uint32>(frameBytes));
    clip->frequency = wavFormat.freq;
    clip->channels = wavFormat.channels;
    clip->SetData(pcm, 0);
    return clip;
}

std::unique_ptr<Object> LoadWavClip(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file.string() + ": cannot open");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    std::string error;
    std::unique_ptr<AudioClip> clip = ReadWavClip(bytes, error);
    if (!clip) {
        Log::Error(file.string() + ": not a readable WAV file (" + error + ")");
        return nullptr;
    }
    return clip;
}

}  // namespace engine

#include "engine/audio/WavLoader.h"

#include <SDL2/SDL.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioClip> ReadWavClip(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    SDL_FreeWAV(buffer);
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "the sample format is not readable";
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->samples = static_cast<int>(length / static_cast<Uint32>(frameBytes));
    clip->frequency = spec.freq;
    clip->channels = spec.channels;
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

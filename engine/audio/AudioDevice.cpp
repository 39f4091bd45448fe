/*
 * Opens an SDL output device, starts the mixdown at the device's rate and queues each finished mix
 * frame to it. Present must run after the audio step has closed the frame, since it sends whatever
 * the mixdown holds.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include "engine/audio/AudioMixdown.h"
#include "engine/core/Log.h"

namespace engine {

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixdown::kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = have.freq;
    AudioMixdown::Start(sampleRate_);
    // SDL opens devices paused, so nothing sounds before this call.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    // A failed constructor has already released whatever it had acquired.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    AudioMixdown::Stop();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Present() {
    if (device_ == 0) return;
    const auto frame = AudioMixdown::frame();
    // At 44100 Hz this is 11025 * 2 floats, or 88200 bytes.
    const Uint32 limit =
        static_cast<Uint32>(sampleRate_ / 4 * AudioMixdown::kChannels) * sizeof(float);
    if (frame.empty() || SDL_GetQueuedAudioSize(device_) > limit) return;
    SDL_QueueAudio(device_, frame.data(), static_cast<Uint32>(frame.size_bytes()));
}

}  // namespace engine

#pragma once
// Plays the mix through the machine's sound device (SDL2), for runs in a window. Headless
// runs never make one. While it lives the mix is made each frame and queued to the device;
// when the device falls behind by more than a quarter second, frames are dropped rather
// than piling up.

#include <cstdint>
#include <string>

#include "engine/core/HostModule.h"

namespace engine {

class AudioDevice : public HostModule {
public:
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // False when no device could be opened (the reason is logged); the run goes on silent.
    bool ok() const { return device_ != 0; }
    void Present() override;

private:
    std::uint32_t device_ = 0;
    int sampleRate_ = 44100;
};

}  // namespace engine

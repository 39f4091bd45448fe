#pragma once
// The mix of every sounding source, as stereo samples at a fixed rate. Mixing costs nothing
// until something listens: a recording (tests, writing the mix to a WAV file) or a sound
// device in a window. Each frame's samples are those of the audio step of that frame.

#include <span>
#include <vector>

namespace engine {

class AudioMixdown {
public:
    static constexpr int kChannels = 2;

    // Starts mixing at `sampleRate` (a second start changes nothing); with `record` every
    // frame's samples are also kept until Stop.
    static void Start(int sampleRate = 44100, bool record = false);
    static void Stop();
    static bool active();
    static int sampleRate();
    // The samples of the last audio step, interleaved left and right.
    static std::span<const float> frame();
    // Every frame's samples since the recording started.
    static const std::vector<float>& recording();

    // Used by the audio step: a zeroed buffer for the frame's samples, then the frame closed
    // (listener volume applied, silent without a listener, limited to [-1, 1], recorded).
    static std::span<float> BeginFrame(float unscaledDeltaTime);
    static void EndFrame();
};

}  // namespace engine

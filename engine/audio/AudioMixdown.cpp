/*
 * Keeps one shared mix state and turns frame times into blocks of stereo samples. The audio step
 * calls BeginFrame, lets sources add into the returned span, then calls EndFrame to apply the
 * listener volume and record. The span points into the reused buffer, so it must not be held past
 * the next BeginFrame or Stop.
 */
#include "engine/audio/AudioMixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
struct State {
    bool active = false;
    bool record = false;
    int sampleRate = 44100;
    double elapsed = 0.0;      // seconds mixed so far
    long long written = 0;     // sample frames mixed so far
    std::vector<float> frame;  // reused from frame to frame
    std::vector<float> recording;
};

State& Mix() {
    static State state;
    return state;
}
}  // namespace

void AudioMixdown::Start(int sampleRate, bool record) {
    State& s = Mix();
    if (s.active) return;
    // Clears the clock and any samples left over before the new settings go in.
    s = State{};
    s.active = true;
    s.record = record;
    s.sampleRate = std::max(sampleRate, 1);
}

void AudioMixdown::Stop() {
    Mix() = State{};
}

bool AudioMixdown::active() {
    return Mix().active;
}
int AudioMixdown::sampleRate() {
    return Mix().sampleRate;
}
std::span<const float> AudioMixdown::frame() {
    return Mix().frame;
}
const std::vector<float>& AudioMixdown::recording() {
    return Mix().recording;
}

std::span<float> AudioMixdown::BeginFrame(float unscaledDeltaTime) {
    State& s = Mix();
    // Whole sample frames up to the end of this step, so that rounding never drifts.
    s.elapsed += std::max(0.0f, unscaledDeltaTime);
    // At 44100 Hz, two steps of 0.016 s end at 705.6 and 1411.2 frames, so they yield 705 and then
    // 706.
    const auto due = static_cast<long long>(std::floor(s.elapsed * s.sampleRate));
    const auto count = static_cast<size_t>(std::max(0LL, due - s.written));
    s.written = due;
    s.frame.assign(count * kChannels, 0.0f);
    return s.frame;
}

void AudioMixdown::EndFrame() {
    State& s = Mix();
    const float volume = AudioListener::listening() ? AudioListener::volume() : 0.0f;
    // Sources add up without a limit, so the clamp comes after the volume.
    for (float& sample : s.frame) sample = std::clamp(sample * volume, -1.0f, 1.0f);
    if (s.record) s.recording.insert(s.recording.end(), s.frame.begin(), s.frame.end());
}

}  // namespace engine

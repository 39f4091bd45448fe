#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
bool paused = false;
float masterVolume = 1.0f;

// The listeners that hear, in the order they were enabled.
std::vector<AudioListener*>& Listening() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* listeners = new std::vector<AudioListener*>();
    return *listeners;
}
}  // namespace

bool AudioListener::pause() {
    return paused;
}
void AudioListener::pause(bool value) {
    paused = value;
}
float AudioListener::volume() {
    return masterVolume;
}
void AudioListener::volume(float value) {
    masterVolume = std::clamp(value, 0.0f, 1.0f);
}

bool AudioListener::listening() {
    return !Listening().empty();
}

void AudioListener::OnEnable() {
    Listening().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listening(), this);
}

}  // namespace engine

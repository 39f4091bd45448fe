#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {
bool paused = false;
float masterVolume = 1.0f;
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

}  // namespace engine

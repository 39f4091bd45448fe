#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"

namespace engine {

namespace {
// The enabled sources; order does not matter, advancing calls nothing back.
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

bool AudioSource::isPlaying() const {
    if (playing_ && !paused_ && clip) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& s) { return static_cast<bool>(s.clip); });
}

void AudioSource::time(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

int AudioSource::timeSamples() const {
    return clip ? static_cast<int>(time_ * static_cast<float>(clip->frequency)) : 0;
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float /*volumeScale*/) {
    if (!oneShot || oneShot->length() <= 0.0f) return;
    oneShots_.push_back({Ref<AudioClip>(oneShot), 0.0f});
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    Sources().push_back(this);
}

void AudioSource::OnDisable() {
    std::erase(Sources(), this);
}

void AudioSource::AdvanceAll(float unscaledDeltaTime) {
    if (AudioListener::pause() || unscaledDeltaTime <= 0.0f) return;
    for (AudioSource* source : Sources()) source->Advance(unscaledDeltaTime);
}

void AudioSource::Advance(float deltaTime) {
    const float step = deltaTime * std::max(pitch, 0.0f);
    std::erase_if(oneShots_, [step](OneShot& s) {
        if (!s.clip) return true;
        s.time += step;
        return s.time >= s.clip->length();
    });
    if (!playing_ || paused_) return;
    const float length = clip ? clip->length() : 0.0f;
    time_ += step;
    if (clip && time_ < length) return;
    if (clip && loop && length > 0.0f) {
        while (time_ >= length) time_ -= length;
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace engine

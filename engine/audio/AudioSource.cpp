#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::time(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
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
}

void AudioSource::PlayOneShot(AudioClip*, float) {}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!playing_ || paused_ || AudioListener::pause() || !clip) return;
    time_ += Time::unscaledDeltaTime() * pitch;
    const float length = clip->length();
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        while (time_ >= length) time_ -= length;
    } else {
        Stop();
    }
}

}  // namespace engine

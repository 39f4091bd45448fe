#pragma once
// A playing position on a clip. It advances with the game clock while playing and not paused;
// there is no sound output yet.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0.0f;

    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }
    void time(float seconds);

    void Play();
    void Stop();
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    void Awake() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(clip);
        QV_FIELD(outputAudioMixerGroup);
        QV_FIELD(volume);
        QV_FIELD(pitch);
        QV_FIELD(loop);
        QV_FIELD(playOnAwake);
        QV_FIELD(mute);
        QV_FIELD(spatialBlend);
    }

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

}  // namespace engine

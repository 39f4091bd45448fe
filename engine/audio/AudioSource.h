#pragma once
// A playing position on a clip, plus any one-shot clips played over it. Every enabled source
// moves on once per frame, at one point of the host's frame, by the unscaled frame time times
// its pitch; a clip that is not looping stops at its end and goes back to position 0. There is
// no sound output in headless runs.

#include <vector>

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

    // The clip plays and is not paused, or a one-shot is still sounding.
    bool isPlaying() const;
    float time() const { return time_; }
    void time(float seconds);
    int timeSamples() const;

    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Pausing keeps the position; UnPause goes on from there.
    void Pause() { paused_ = true; }
    void UnPause() { paused_ = false; }
    // Plays a clip once over whatever plays already, without touching `clip`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves every enabled source on; the host calls it once per frame. Nothing moves while
    // the listener is paused.
    static void AdvanceAll(float unscaledDeltaTime);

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
    struct OneShot {
        Ref<AudioClip> clip;
        float time = 0.0f;
    };

    void Advance(float deltaTime);

    std::vector<OneShot> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

}  // namespace engine

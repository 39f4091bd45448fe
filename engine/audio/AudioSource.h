#pragma once
// A playing position on a clip, in sample frames, plus any one-shot clips played over it.
// Every enabled source moves on once per frame, at one point of the host's frame, by the
// unscaled frame time times its pitch and the clip's rate; a clip that is not looping stops
// at its end and goes back to position 0. While the listener is paused only sources that
// ignore the pause move on. The position belongs to the clip it was set on: giving a source
// another clip stops it at position 0, so set the clip first, then the position, then play.
// A source's output is its clip's samples times its volume and the gain of its mixer group
// (and the groups that group sends to). There is no sound output in headless runs; the mix
// is only made while something listens (AudioMixdown).

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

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
    // Keeps playing while the listener is paused.
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;

    // The clip plays and is not paused, or a one-shot is still sounding.
    bool isPlaying() const;
    // The position on the clip, in seconds and in sample frames; set within the clip.
    float time() const;
    void time(float seconds);
    int timeSamples() const;
    void timeSamples(int samples);

    // Plays from the current position (0 once stopped or at the end).
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Pausing keeps the position; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays already, without touching `clip`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    // Plays a clip once from a new object at a point; the object goes when the clip ends.
    // None without a clip or a host.
    static AudioSource* PlayClipAtPoint(AudioClip* oneShot, const Vector3& position,
                                        float volume = 1.0f);

    // What one sample of this source's output is multiplied by.
    float outputGain() const;
    // The latest `samples.size()` output samples of one channel at the clip's own rate,
    // ending at the current position (0 where nothing sounds).
    void GetOutputData(std::span<float> samples, int channel) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves every enabled source on and, while the mix is listened to, mixes them; the host
    // calls it once per frame. Mixer snapshot transitions move on here too.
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
        QV_FIELD(ignoreListenerPause);
        QV_FIELD(spatialBlend);
    }

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double position = 0.0;
        float volumeScale = 1.0f;
    };

    // Forgets the position when the clip was changed since it was set.
    void FollowClip();
    bool ClipIsCurrent() const { return clip.get() == playedClip_.get(); }
    double Step(const AudioClip& c, float deltaTime) const;
    void Advance(float deltaTime, std::span<float> mix);
    void Mix(std::span<float> mix, float gainFrom, float gainTo) const;

    std::vector<OneShot> oneShots_;
    Ref<AudioClip> playedClip_;
    double position_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool destroyWhenDone_ = false;
    float mixedGain_ = -1.0f;  // the gain the last mixed frame ended at; -1: not sounding
};

}  // namespace engine

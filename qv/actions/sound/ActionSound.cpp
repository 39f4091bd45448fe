/*
 * Drives one Sound through play, fade and stop. AssignValues binds the sound and clip, the first
 * Run hands over to Begin, and the value Begin returns is the wait before the next call; isRunning
 * tells the two kinds of call apart. Play and fade-in are then polled until the sound ends,
 * whereas a fade-out waits out its known length once.
 */
#include "qv/actions/sound/ActionSound.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/Sound.h"

namespace QV {

void ActionSound::AssignValues(std::vector<ActionParameter>* parameters) {
    Sound* sound = AssignFile<Sound>(parameters, parameterID, constantID, soundObject.get());
    // The scene's default is tried only when nothing else resolves; without scene settings the
    // reference stays null and Run does nothing.
    if (!sound) {
        if (const SceneSettings* settings = KickStarter::sceneSettings()) {
            sound = settings->defaultSound.get();
        }
    }
    runtimeSound = sound;
    runtimeAudioClip =
        AssignObject<engine::AudioClip>(parameters, audioClipParameterID, audioClip.get());
}

float ActionSound::Begin() {
    Sound& sound = *runtimeSound;
    engine::AudioClip* clip = runtimeAudioClip.get();
    const bool plays = soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn;
    ignoredThisRun = false;
    if (plays) {
        // With a clip set, only that clip playing counts; without one, the sound playing at all
        // does.
        if (ignoreIfPlaying && (clip ? sound.IsPlaying(clip) : sound.IsPlaying())) {
            ignoredThisRun = true;
            isRunning = true;
            return defaultPauseTime;
        }
        // The clip has to be in place before Play or FadeIn below, which are not given one.
        if (clip && sound.audioSource()) sound.audioSource()->clip = clip;
        if (sound.soundType == SoundType::Music && autoEndOtherMusicWhenPlayed) {
            sound.EndOld(SoundType::Music, &sound);
        }
    }
    switch (soundAction) {
        case SoundAction::Play:
            sound.Play(loop);
            break;
        case SoundAction::FadeIn:
            if (fadeTime > 0.0f) {
                sound.FadeIn(fadeTime, loop);
            } else {
                sound.Play(loop);
            }
            break;
        case SoundAction::FadeOut:
            // With fadeTime 0 this is a plain stop; with 2 and willWait set, 2 is returned and the
            // next Run ends the action.
            if (fadeTime <= 0.0f) {
                sound.Stop();
                return 0.0f;
            }
            sound.FadeOut(fadeTime);
            if (!willWait) return 0.0f;
            isRunning = true;
            return fadeTime;
        case SoundAction::Stop: {
            sound.Stop();
            if (affectChildren) {
                std::vector<Sound*> children;
                sound.gameObject()->GetComponentsInChildren<Sound>(children, true);
                for (Sound* child : children) {
                    // Keeps this sound from being stopped twice should the search return it too.
                    if (child != &sound) child->Stop();
                }
            }
            return 0.0f;
        }
    }
    // A looping sound has no end to wait for, so the list moves on at once.
    if (loop || !willWait) return 0.0f;
    isRunning = true;
    return defaultPauseTime;
}

float ActionSound::Run() {
    if (!runtimeSound) return 0.0f;
    if (!isRunning) return Begin();
    if (soundAction != SoundAction::FadeOut && !ignoredThisRun && runtimeSound->IsPlaying()) {
        return defaultPauseTime;
    }
    isRunning = false;
    return 0.0f;
}

void ActionSound::Skip() {
    if (!runtimeSound) return;
    // A skipped cutscene starts no sound that would end by itself.
    const bool plays = soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn;
    if (plays && !loop) return;
    Begin();
    // Begin may have asked for a wait, which a skip must not leave pending.
    isRunning = false;
}

}  // namespace QV

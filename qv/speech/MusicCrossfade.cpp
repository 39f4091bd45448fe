/*
 * Plays a copy of a sound that is being replaced and fades it to silence. FadeOut must succeed
 * first, as it sets the source and the times that _Update works from; _Update then runs once per
 * step until the time is used up and the whole game object is destroyed.
 */
#include "qv/speech/MusicCrossfade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/time/Time.h"
#include "qv/speech/Soundtrack.h"

namespace QV {

bool MusicCrossfade::FadeOut(Soundtrack* soundtrack, engine::AudioSource* audioSourceToCopy,
                             float _fadeTime) {
    // A source that is not playing has nothing to fade: copying it would start its old clip.
    if (!soundtrack || !audioSourceToCopy || !audioSourceToCopy->clip ||
        !audioSourceToCopy->isPlaying() || !(_fadeTime > 0.0f))
        return false;
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 0.0f;
    source->ignoreListenerPause = soundtrack->playWhilePaused;
    source->clip = audioSourceToCopy->clip;
    source->outputAudioMixerGroup = audioSourceToCopy->outputAudioMixerGroup;
    source->volume = audioSourceToCopy->volume;
    source->timeSamples(audioSourceToCopy->timeSamples());
    source->loop = audioSourceToCopy->loop;
    source->Play();
    audioSource = source;
    originalVolume = source->volume;
    originalFadeTime = fadeTime = _fadeTime;
    return true;
}

void MusicCrossfade::_Update() {
    if (!IsAlive()) return;
    if (engine::AudioSource* source = audioSource.get()) {
        // The volume falls in a straight line: from 0.8 with a fade of 2 seconds, 0.5 seconds left
        // give 0.8 * 0.5 / 2 = 0.2.
        source->volume = originalVolume * fadeTime / originalFadeTime;
    }
    const float deltaTime = engine::Time::deltaTime();
    // When deltaTime is 0, as with game time stopped, the fixed step is used instead, so the fade
    // still comes to its end.
    fadeTime -= deltaTime > 0.0f ? deltaTime : engine::Time::fixedDeltaTime();
    if (fadeTime <= 0.0f) {
        if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
    }
}

bool MusicCrossfade::IsAlive() const {
    return gameObject() && !gameObject()->IsDestroyPending();
}

}  // namespace QV

#pragma once
// A fading copy of a music or ambience player's sound, on a child object of the player: it
// goes on playing the old track from where it was while the player brings in the new one,
// and goes away when its fade is over.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {

class Soundtrack;

class MusicCrossfade : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    float originalVolume = 0.0f;
    float originalFadeTime = 0.0f;
    // Seconds of fade left.
    float fadeTime = 0.0f;

    // Copies the clip, group, volume, position and looping of a playing source and plays it;
    // false (and nothing plays) without a player, a source playing a clip, or a fade time.
    bool FadeOut(Soundtrack* soundtrack, engine::AudioSource* audioSourceToCopy, float _fadeTime);
    // Lowers the volume by the time left; the object goes once it is silent.
    void _Update();
    // Present and not on its way out.
    bool IsAlive() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(audioSource);
        QV_FIELD(originalVolume);
        QV_FIELD(originalFadeTime);
        QV_FIELD(fadeTime);
    }
};

}  // namespace QV

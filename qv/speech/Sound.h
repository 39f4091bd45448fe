#pragma once
// A sound object of the scene: one engine audio source and the sound type whose volume it
// follows. Fades, ducking and the volume rules are not done yet: it plays at the source's
// own volume.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "qv/speech/SoundType.h"

namespace engine {
class AudioSource;
}

namespace QV {

class Sound : public engine::Behaviour {
public:
    SoundType soundType = SoundType::SFX;

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Advances the sound's fades.
    virtual void _Update();
    // Raises the source to the full volume of its sound type.
    void SetMaxVolume();
    // The object's audio source, found on first use.
    engine::AudioSource* audioSource();

    void Stop();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(soundType);
    }

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace QV

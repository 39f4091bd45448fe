#pragma once
// A sound object of the scene. Inert until sounds land: it plays nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "qv/speech/SoundType.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace QV {

class Sound : public engine::Behaviour {
public:
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Advances the sound's fades.
    virtual void _Update();
    // Raises the source to the full volume of its sound type.
    void SetMaxVolume();

    SoundType soundType = SoundType::SFX;
    // The audio source on the same object, found on first use.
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

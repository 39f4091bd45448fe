/*
 * Gives each clip slot its own method without arguments, registered as a message. They all forward
 * to the private Play, which does the checks for them.
 */
#pragma once
// Ten named sounds, each played once over whatever the source is playing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class PlaySoundFromArray : public engine::Behaviour {
public:
    // One source serves all ten sounds; while it is empty, every method is silent.
    engine::Ref<engine::AudioSource> audioS;
    // A slot may stay empty, and its method then plays nothing.
    engine::Ref<engine::AudioClip> soundOne, soundTwo, soundThree, soundFour, soundFive, soundSix,
        soundSeven, soundEight, soundNine, soundTen;

    // The pairing of method and clip is fixed in these lines. Another sound needs a field, a
    // method, a message entry and a reflected field.
    void SoundOne() { Play(soundOne); }
    void SoundTwo() { Play(soundTwo); }
    void SoundThree() { Play(soundThree); }
    void SoundFour() { Play(soundFour); }
    void SoundFive() { Play(soundFive); }
    void SoundSix() { Play(soundSix); }
    void SoundSeven() { Play(soundSeven); }
    void SoundEight() { Play(soundEight); }
    void SoundNine() { Play(soundNine); }
    void SoundTen() { Play(soundTen); }

    // Play is not in this list because it needs a clip passed to it.
    QV_MESSAGES(PlaySoundFromArray, QV_MESSAGE(PlaySoundFromArray, SoundOne),
                QV_MESSAGE(PlaySoundFromArray, SoundTwo),
                QV_MESSAGE(PlaySoundFromArray, SoundThree),
                QV_MESSAGE(PlaySoundFromArray, SoundFour),
                QV_MESSAGE(PlaySoundFromArray, SoundFive), QV_MESSAGE(PlaySoundFromArray, SoundSix),
                QV_MESSAGE(PlaySoundFromArray, SoundSeven),
                QV_MESSAGE(PlaySoundFromArray, SoundEight),
                QV_MESSAGE(PlaySoundFromArray, SoundNine), QV_MESSAGE(PlaySoundFromArray, SoundTen))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(audioS);
        QV_FIELD(soundOne);
        QV_FIELD(soundTwo);
        QV_FIELD(soundThree);
        QV_FIELD(soundFour);
        QV_FIELD(soundFive);
        QV_FIELD(soundSix);
        QV_FIELD(soundSeven);
        QV_FIELD(soundEight);
        QV_FIELD(soundNine);
        QV_FIELD(soundTen);
    }

private:
    // Checks source and clip in one place, so the methods above can pass their slot on unchecked.
    void Play(const engine::Ref<engine::AudioClip>& clip);
};

}  // namespace Game

#pragma once
// Plays clips of a list once over whatever its audio source plays: a random one, the next in
// turn, or a chosen one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class PlaySoundFromList : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioS;
    std::vector<engine::Ref<engine::AudioClip>> soundClips;
    int _clipCounter = 0;

    void Start() override;
    void PlayRandomClip();
    void PlayNextClip();
    void PlayClipAt(int selected);

    QV_MESSAGES(PlaySoundFromList, QV_MESSAGE(PlaySoundFromList, PlayRandomClip),
                QV_MESSAGE(PlaySoundFromList, PlayNextClip),
                QV_MESSAGE_ARG(PlaySoundFromList, PlayClipAt, int))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(audioS);
        QV_FIELD(soundClips);
        QV_FIELD(_clipCounter);
    }

private:
    void Play(int index);
};

}  // namespace Game

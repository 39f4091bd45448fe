#pragma once
// The sample game's sound steps: play or crossfade a music track, and play a clip once on
// the scene's default sound.

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace qvplay {

// Plays a track of the settings' music list, or crossfades to it from the track playing.
class DemoMusic : public QV::Action {
public:
    int trackID = 0;
    float fadeTime = 0.0f;
    bool crossfade = false;
    bool loop = true;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(trackID);
        QV_FIELD(fadeTime);
        QV_FIELD(crossfade);
        QV_FIELD(loop);
    }
};

// Plays a clip once over whatever the scene's default sound plays.
class DemoPlayOneShot : public QV::Action {
public:
    engine::Ref<engine::AudioClip> clip;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(clip);
    }
};

// Turns the music down by a step, back to full volume once below the lowest; the options
// store keeps the choice, so each run of the sample starts where the last one left it.
class DemoStepMusicVolume : public QV::Action {
public:
    float step = 0.1f;
    float lowest = 0.2f;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(step);
        QV_FIELD(lowest);
    }
};

}  // namespace qvplay

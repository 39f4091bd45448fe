#pragma once
// A timeline track of one speaker's lines. Preparing it for a play finds the speaker in the
// open scenes by persistent ID (or the player) and hands each clip the track's settings; the
// track's lines are offered to the translation tools.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/timeline/TimelineTrackInstance.h"
#include "qv/speech/ITranslatable.h"
#include "qv/speech/SpeechPlayableClip.h"
#include "qv/speech/SpeechPlayableData.h"

namespace engine {
class GameObject;
}

namespace QV {

class Char;
class SpeechPlayableMixer;

class SpeechTrack : public ITranslatable {
public:
    std::string name;
    bool isPlayerLine = false;
    int playerID = -1;
    engine::Ref<engine::GameObject> speakerObject;
    int speakerConstantID = 0;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;
    std::vector<SpeechPlayableClip> clips;

    // Prepares the clips and makes the track's mixer for inputCount clips.
    std::unique_ptr<SpeechPlayableMixer> CreateTrackMixer(int inputCount, int trackInstanceID);
    // The whole track ready to evaluate: the prepared clips' behaviours and the mixer.
    engine::TimelineTrackInstance CreateInstance(int trackInstanceID);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(name);
        QV_FIELD(isPlayerLine);
        QV_FIELD(playerID);
        QV_FIELD(speakerObject);
        QV_FIELD(speakerConstantID);
        QV_FIELD(playbackMode);
        QV_FIELD(clips);
    }

private:
    Char* FindSpeaker() const;
};

}  // namespace QV

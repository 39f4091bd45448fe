#pragma once
// A timeline track of one speaker's lines. Building the timeline's graph finds the speaker in
// the open scenes (the player, or a character by persistent ID) and hands each clip the
// track's settings; the track's lines are offered to the translation tools.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/timeline/TrackAsset.h"
#include "qv/speech/ITranslatable.h"
#include "qv/speech/SpeechPlayableData.h"

namespace engine {
class GameObject;
}

namespace QV {

class Char;
class SpeechPlayableClip;

class SpeechTrack : public engine::TrackAsset, public ITranslatable {
public:
    bool isPlayerLine = false;
    int playerID = -1;
    // Set when a timeline action rebinds the track to a scene object: that object's character
    // speaks, ahead of the persistent ID (an asset cannot link a scene object itself).
    engine::Ref<engine::GameObject> speakerObject;
    int speakerConstantID = 0;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;

    std::unique_ptr<engine::PlayableMixer> CreateTrackMixer(engine::PlayableGraph& graph,
                                                            engine::GameObject* owner,
                                                            int inputCount) override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::TrackAsset);
        QV_FIELD(isPlayerLine);
        QV_FIELD(playerID);
        QV_FIELD(speakerConstantID);
        QV_FIELD(playbackMode);
    }

private:
    Char* FindSpeaker() const;
    // The speech clip at an index of the track, or none.
    const SpeechPlayableClip* ClipAt(int index) const;
};

}  // namespace QV

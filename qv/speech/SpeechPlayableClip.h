#pragma once
// A timeline clip that speaks one line; its behaviour is made for each play of the timeline.
// The track hands it the speaker and its settings when the timeline's graph is built.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableAsset.h"
#include "qv/speech/SpeechPlayableData.h"

namespace QV {

class Char;
class SpeechPlayableBehaviour;

class SpeechPlayableClip : public engine::PlayableAsset {
public:
    bool isPlayerLine = false;
    int playerID = -1;
    engine::Ref<Char> speaker;
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;
    // The behaviour of the latest play; it belongs to that play's graph.
    SpeechPlayableBehaviour* lastSetBehaviour = nullptr;
    int trackInstanceID = 0;

    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable(engine::PlayableGraph& graph,
                                                              engine::GameObject* owner) override;
    // The message text, or "Speech text" for a clip without one.
    std::string DisplayName() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::PlayableAsset);
        QV_FIELD(isPlayerLine);
        QV_FIELD(playerID);
        QV_FIELD(speechPlayableData);
        QV_FIELD(speechTrackPlaybackMode);
        QV_FIELD(trackInstanceID);
    }
};

}  // namespace QV

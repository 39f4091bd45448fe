#pragma once
// A timeline clip that speaks one line; its behaviour is made for each play of the timeline.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "qv/speech/SpeechPlayableData.h"

namespace QV {

class Char;
class SpeechPlayableBehaviour;

class SpeechPlayableClip {
public:
    bool isPlayerLine = false;
    int playerID = -1;
    engine::Ref<Char> speaker;
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;
    SpeechPlayableBehaviour* lastSetBehaviour = nullptr;
    int trackInstanceID = 0;
    // Where the clip sits on the timeline, in seconds.
    double start = 0.0;
    double duration = 1.0;
    std::string displayName;

    std::unique_ptr<SpeechPlayableBehaviour> CreatePlayable();
    // The message text, or "Speech text" for a clip without one.
    std::string DisplayName() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(isPlayerLine);
        QV_FIELD(playerID);
        QV_FIELD(speechPlayableData);
        QV_FIELD(speechTrackPlaybackMode);
        QV_FIELD(trackInstanceID);
        QV_FIELD(start);
        QV_FIELD(duration);
    }
};

}  // namespace QV

#pragma once
// One speech track while its timeline plays: in ClipDuration mode the speaker's held line
// ends as soon as no clip of the track is active, and when the timeline stops.

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "qv/speech/SpeechPlayableData.h"

namespace QV {

class Char;

class SpeechPlayableMixer : public engine::PlayableMixer {
public:
    int trackInstanceID = 0;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;
    engine::Ref<Char> speaker;
    bool speakerSet = false;

    void ProcessFrame(std::span<const engine::PlayableInput> inputs) override;
    void OnGraphStop(std::span<const engine::PlayableInput> inputs) override;

private:
    void StopSpeaking();
};

}  // namespace QV

#include "qv/speech/SpeechTrack.h"

#include "engine/core/GameObject.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"
#include "qv/speech/SpeechPlayableBehaviour.h"
#include "qv/speech/SpeechPlayableMixer.h"

namespace QV {

Char* SpeechTrack::FindSpeaker() const {
    if (isPlayerLine) return SpeechPlayableBehaviour::AssignPlayer(playerID);
    if (speakerConstantID == 0) return nullptr;  // narration
    if (Char* found = ConstantID::GetComponent<Char>(speakerConstantID)) return found;
    QVDebug::LogWarning("Speech Track " + name + " cannot find speaker with Constant ID = " +
                        std::to_string(speakerConstantID));
    return nullptr;
}

std::unique_ptr<SpeechPlayableMixer> SpeechTrack::CreateTrackMixer(int inputCount,
                                                                   int trackInstanceID) {
    (void)inputCount;  // the inputs are the clips, handed in by the track instance
    for (SpeechPlayableClip& clip : clips) {
        clip.displayName = clip.DisplayName();
        clip.speaker = FindSpeaker();
        clip.speechTrackPlaybackMode = playbackMode;
        clip.isPlayerLine = isPlayerLine;
        clip.playerID = playerID;
        clip.trackInstanceID = trackInstanceID;
    }
    auto mixer = std::make_unique<SpeechPlayableMixer>();
    mixer->trackInstanceID = trackInstanceID;
    mixer->playbackMode = playbackMode;
    return mixer;
}

engine::TimelineTrackInstance SpeechTrack::CreateInstance(int trackInstanceID) {
    std::unique_ptr<SpeechPlayableMixer> mixer =
        CreateTrackMixer(static_cast<int>(clips.size()), trackInstanceID);
    std::vector<engine::TimelineTrackInstance::Clip> placed;
    for (SpeechPlayableClip& clip : clips)
        placed.push_back({clip.start, clip.duration, clip.CreatePlayable()});
    return engine::TimelineTrackInstance(std::move(mixer), std::move(placed));
}

std::string SpeechTrack::GetTranslatableString(int index) const {
    if (index < 0 || index >= static_cast<int>(clips.size())) return {};
    return clips[static_cast<size_t>(index)].speechPlayableData.messageText;
}

int SpeechTrack::GetTranslationID(int index) const {
    if (index < 0 || index >= static_cast<int>(clips.size())) return -1;
    return clips[static_cast<size_t>(index)].speechPlayableData.lineID;
}

}  // namespace QV

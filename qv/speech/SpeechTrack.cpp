/*
 * When a timeline's graph is built, CreateTrackMixer pushes the speaker and the track's settings
 * into its speech clips, then returns a mixer carrying the same track ID and playback mode.
 * FindSpeaker chooses who speaks. The two translation getters work apart from that, reading a
 * line's text and ID through ClipAt with no graph needed.
 */
#include "qv/speech/SpeechTrack.h"

#include "engine/core/GameObject.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"
#include "qv/speech/SpeechPlayableBehaviour.h"
#include "qv/speech/SpeechPlayableClip.h"
#include "qv/speech/SpeechPlayableMixer.h"

namespace QV {

Char* SpeechTrack::FindSpeaker() const {
    // A player line ends the search here: whatever AssignPlayer returns is final, with no fallback
    // to the bound object or the ID.
    if (isPlayerLine) return SpeechPlayableBehaviour::AssignPlayer(playerID);
    // A bound object without a Char on it does not end the search; the persistent ID is tried
    // next.
    if (const engine::GameObject* bound = speakerObject.get()) {
        if (Char* character = bound->GetComponent<Char>()) return character;
    }
    if (speakerConstantID == 0) return nullptr;  // narration
    if (Char* found = ConstantID::GetComponent<Char>(speakerConstantID)) return found;
    QVDebug::LogWarning("Speech Track " + name + " cannot find speaker with Constant ID = " +
                        std::to_string(speakerConstantID));
    return nullptr;
}

std::unique_ptr<engine::PlayableMixer> SpeechTrack::CreateTrackMixer(engine::PlayableGraph&,
                                                                     engine::GameObject*,
                                                                     int) {
    const int trackInstanceID = GetInstanceID();
    for (engine::TimelineClip& placed : clips) {
        auto* clip = dynamic_cast<SpeechPlayableClip*>(placed.asset.get());
        if (!clip) continue;
        placed.displayName = clip->DisplayName();
        // Written into the clip asset itself, so each build replaces the speaker an earlier build
        // left there.
        clip->speaker = FindSpeaker();
        clip->speechTrackPlaybackMode = playbackMode;
        clip->isPlayerLine = isPlayerLine;
        clip->playerID = playerID;
        clip->trackInstanceID = trackInstanceID;
    }
    auto mixer = std::make_unique<SpeechPlayableMixer>();
    mixer->trackInstanceID = trackInstanceID;
    mixer->playbackMode = playbackMode;
    return mixer;
}

const SpeechPlayableClip* SpeechTrack::ClipAt(int index) const {
    if (index < 0 || index >= static_cast<int>(clips.size())) return nullptr;
    // The index counts all clips of the track, so a clip of another type gives null just as an
    // index out of range does; the getters turn both into an empty string or -1.
    return dynamic_cast<const SpeechPlayableClip*>(clips[static_cast<size_t>(index)].asset.get());
}

std::string SpeechTrack::GetTranslatableString(int index) const {
    const SpeechPlayableClip* clip = ClipAt(index);
    return clip ? clip->speechPlayableData.messageText : std::string();
}

int SpeechTrack::GetTranslationID(int index) const {
    const SpeechPlayableClip* clip = ClipAt(index);
    return clip ? clip->speechPlayableData.lineID : -1;
}

}  // namespace QV

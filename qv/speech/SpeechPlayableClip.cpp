/*
 * Makes a configured behaviour for each play of a speech clip and supplies the clip's label.
 */
#include "qv/speech/SpeechPlayableClip.h"

#include "qv/characters/Char.h"
#include "qv/speech/SpeechPlayableBehaviour.h"

namespace QV {

std::unique_ptr<engine::PlayableBehaviour> SpeechPlayableClip::CreatePlayable(
    engine::PlayableGraph&, engine::GameObject*) {
    auto behaviour = std::make_unique<SpeechPlayableBehaviour>();
    // The behaviour gets its own copy of the line data, so the clip's settings must be complete by
    // now.
    behaviour->Init(speechPlayableData, speaker.get(), speechTrackPlaybackMode, isPlayerLine,
                    playerID, trackInstanceID);
    // Taken before ownership passes to the caller; the next call overwrites it.
    lastSetBehaviour = behaviour.get();
    return behaviour;
}

std::string SpeechPlayableClip::DisplayName() const {
    return speechPlayableData.messageText.empty() ? "Speech text" : speechPlayableData.messageText;
}

}  // namespace QV

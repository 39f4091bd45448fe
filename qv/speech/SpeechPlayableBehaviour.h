#pragma once
// One timeline speech clip while it plays: when the clip starts, its line is spoken through
// the speech hub in the player's language; held to the clip's end in ClipDuration mode.
// Timeline lines cannot be skipped by the player.

#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "qv/speech/SpeechPlayableData.h"

namespace QV {

class Char;
class Player;
class Speech;

class SpeechPlayableBehaviour : public engine::PlayableBehaviour {
public:
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;
    engine::Ref<Char> speaker;
    bool isPlayerLine = false;
    int playerID = -1;
    // A start is pending.
    bool isPlaying = false;
    int trackInstanceID = 0;
    // The started line; the hub owns it, so it is read only while the hub still holds it.
    QV::Speech* speech = nullptr;

    void Init(const SpeechPlayableData& data, Char* speaker, SpeechTrackPlaybackMode mode,
              bool isPlayerLine, int playerID, int trackInstanceID);
    bool IsValid() const { return !speechPlayableData.messageText.empty(); }
    void OnBehaviourPlay() override { isPlaying = IsValid(); }
    void ProcessFrame() override;

    Char* Speaker() const { return speaker.get(); }
    QV::Speech* Speech() const;

    // The player a player line is spoken by: the current one unless players can switch.
    static Player* AssignPlayer(int playerID);
};

}  // namespace QV

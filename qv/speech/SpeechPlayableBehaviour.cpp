/*
 * Starts a timeline clip's line once per play and later reports whether it is still live. Init
 * must fill in the settings first; OnBehaviourPlay then raises isPlaying, and the next
 * ProcessFrame consumes that flag, translates the text, settles the speaker and hands the line to
 * Dialog.
 */
#include "qv/speech/SpeechPlayableBehaviour.h"

#include <string>

#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Speech.h"

namespace QV {

void SpeechPlayableBehaviour::Init(const SpeechPlayableData& data, Char* _speaker,
                                   SpeechTrackPlaybackMode mode, bool _isPlayerLine, int _playerID,
                                   int _trackInstanceID) {
    speechPlayableData = data;
    speaker = _speaker;
    speechTrackPlaybackMode = mode;
    isPlayerLine = _isPlayerLine;
    playerID = _playerID;
    trackInstanceID = _trackInstanceID;
}

// A negative ID, missing settings or disabled switching all give the current player. Otherwise the
// result can be null, with a warning, when the ID has no prefab entry or that player is not in the
// scene.
Player* SpeechPlayableBehaviour::AssignPlayer(int playerID) {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow || playerID < 0)
        return KickStarter::player();
    PlayerPrefab* entry = settings->GetPlayerPrefab(playerID);
    if (!entry) {
        QVDebug::LogWarning("No Player prefab found with ID = " + std::to_string(playerID));
        return nullptr;
    }
    Player* player = entry->GetSceneInstance();
    if (!player) {
        QVDebug::LogWarning("Cannot assign Player with ID = " + std::to_string(playerID) +
                            " because they are not currently in the scene.");
    }
    return player;
}

void SpeechPlayableBehaviour::ProcessFrame() {
    if (!isPlaying) return;
    // Cleared before the work, so later frames do not start the line again; a start without a
    // Dialog is dropped, not retried.
    isPlaying = false;
    Dialog* dialog = KickStarter::dialog();
    if (!dialog) return;
    std::string text = speechPlayableData.messageText;
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        // Translation comes before the hold token is appended, because its result replaces the
        // whole text.
        text = languages->GetTranslation(text, speechPlayableData.lineID, Options::GetLanguage(),
                                         QV_TextType::Speech);
    }
    // The hold token keeps the line up until the track ends it with its clip.
    if (speechTrackPlaybackMode == SpeechTrackPlaybackMode::ClipDuration) text += "[hold]";
    // Looked up at the start of the line rather than in Init, so a player switched in the meantime
    // is respected. The result is then kept for further plays of this behaviour.
    if (isPlayerLine && !speaker) speaker = AssignPlayer(playerID);
    speech = dialog->StartDialog(speaker.get(), text, speechPlayableData.isBackground,
                                 speechPlayableData.lineID, false, true);
}

Speech* SpeechPlayableBehaviour::Speech() const {
    const Dialog* dialog = KickStarter::dialog();
    if (!dialog || !speech) return nullptr;
    for (const auto& live : dialog->speechList) {
        // Only addresses are compared, so a pointer to a line that Dialog has already destroyed is
        // not dereferenced.
        if (live.get() == speech) return speech;
    }
    return nullptr;
}

}  // namespace QV

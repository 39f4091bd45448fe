#pragma once
// The speech settings asset: how lines scroll, time out and may be skipped, how voices and
// lip-sync files are found, the languages, and the text database of every translatable text.
// Read-only in play.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "qv/speech/Language.h"
#include "qv/speech/QV_TextType.h"
#include "qv/speech/SpeechLine.h"
#include "qv/speech/SpeechSettingsTypes.h"

namespace QV {

class Char;

// An authored category of speech lines.
struct SpeechTag {
    int ID = 0;
    std::string label;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
    }
};

class SpeechManager : public engine::ScriptableObject {
public:
    // Display and timing.
    bool scrollSubtitles = true;
    bool scrollNarration = false;
    float textScrollSpeed = 50.0f;
    engine::Ref<engine::AudioClip> textScrollCLip;
    engine::Ref<engine::AudioClip> narrationTextScrollCLip;
    bool playScrollAudioEveryCharacter = true;
    SpeechScrollAudioSource speechScrollAudioSource = SpeechScrollAudioSource::SFX;
    bool displayForever = false;
    bool displayNarrationForever = false;
    bool playAnimationForever = true;
    bool canSkipWithMouseClicks = true;
    float minimumDisplayTime = 1.0f;
    float screenTimeFactor = 0.1f;
    bool allowSpeechSkipping = false;
    bool allowGameplaySpeechSkipping = false;
    float skipThresholdTime = 0.0f;
    IfSkipWhileScrolling ifSkipWhileScrolling = IfSkipWhileScrolling::DisplayFullText;
    bool scrollingTextFactorsLength = false;
    bool syncSubtitlesToAudio = false;
    bool resetExpressionsEachLine = true;
    bool relegateBackgroundSpeechAudio = false;
    // Subtitles show without a voice even when the player turned them off; subtitle labels
    // keep the last line while none plays.
    bool forceSubtitles = false;
    bool keepTextInBuffer = false;
    // A speech action plays a text of several lines (split at line breaks) one line at a
    // time, with separateLinePause seconds between them, and waits waitTimeOffset seconds
    // more after its last line.
    bool separateLines = false;
    float separateLinePause = 1.0f;
    float waitTimeOffset = 0.0f;
    // How far effects and music are lowered (0 to 1) while voiced speech plays.
    float sfxDucking = 0.0f;
    float musicDucking = 0.0f;

    // Voice files.
    bool searchAudioFiles = true;
    bool usePlayerRealName = false;
    bool separateSharedPlayerAudio = false;
    bool placeAudioInSubfolders = false;
    bool translateAudio = true;
    bool fallbackAudio = false;
    bool useAssetBundles = false;
    ReferenceSpeechFiles referenceSpeechFiles = ReferenceSpeechFiles::ByDirectReference;
    std::string autoSpeechFolder = "Speech";
    std::string autoLipsyncFolder = "Lipsync";

    // Lip sync.
    LipSyncMode lipSyncMode = LipSyncMode::Off;
    LipSyncOutput lipSyncOutput = LipSyncOutput::Portrait;
    std::vector<std::string> phonemes;
    float lipSyncSpeed = 1.0f;

    // Languages and the text database.
    std::vector<Language> Languages;
    // Older parallel lists, merged into Languages by Upgrade.
    std::vector<std::string> languages;
    std::vector<bool> languageIsRightToLeft;
    std::vector<std::string> languageAudioAssetBundles;
    std::vector<std::string> languageLipsyncAssetBundles;
    bool separateVoiceAndTextLanguages = false;
    QV_TextTypeFlags translatableTextTypes = QV_TextTypeFlags::Everything;
    std::vector<SpeechLine> lines;
    std::vector<SpeechTag> speechTags;

    // When set, replaces the generated voice and lip-sync paths (lineID, speaker, language
    // name, for lip sync).
    std::function<std::string(int, Char*, const std::string&, bool)>
        GetAutoAssetPathAndNameOverride;

    // The game's speech settings, or the defaults when the game has none.
    static const SpeechManager& Current();

    // Builds Languages from the older lists, or a single "Original" language when there is none.
    void Upgrade();
    bool IsTextTypeTranslatable(QV_TextType textType) const;
    // The first line with that ID, or none; a hash lookup after the first call.
    const SpeechLine* GetLine(int lineID) const;
    // The folders with "/" appended; empty when unset.
    std::string AutoSpeechFolder() const;
    std::string AutoLipsyncFolder() const;
    // The generated resource path of a line's voice clip (or lip-sync file), "" for an
    // unknown line.
    std::string GetAutoAssetPathAndName(int lineID, Char* speaker, const std::string& language,
                                        bool forLipsync = false) const;
    bool UseFileBasedLipSyncing() const;
    bool LipSyncingIsAudioBased() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(scrollSubtitles);
        QV_FIELD(scrollNarration);
        QV_FIELD(textScrollSpeed);
        QV_FIELD(textScrollCLip);
        QV_FIELD(narrationTextScrollCLip);
        QV_FIELD(playScrollAudioEveryCharacter);
        QV_FIELD(speechScrollAudioSource);
        QV_FIELD(displayForever);
        QV_FIELD(displayNarrationForever);
        QV_FIELD(playAnimationForever);
        QV_FIELD(canSkipWithMouseClicks);
        QV_FIELD(minimumDisplayTime);
        QV_FIELD(screenTimeFactor);
        QV_FIELD(allowSpeechSkipping);
        QV_FIELD(allowGameplaySpeechSkipping);
        QV_FIELD(skipThresholdTime);
        QV_FIELD(ifSkipWhileScrolling);
        QV_FIELD(scrollingTextFactorsLength);
        QV_FIELD(syncSubtitlesToAudio);
        QV_FIELD(resetExpressionsEachLine);
        QV_FIELD(relegateBackgroundSpeechAudio);
        QV_FIELD(forceSubtitles);
        QV_FIELD(keepTextInBuffer);
        QV_FIELD(separateLines);
        QV_FIELD(separateLinePause);
        QV_FIELD(waitTimeOffset);
        QV_FIELD(sfxDucking);
        QV_FIELD(musicDucking);
        QV_FIELD(searchAudioFiles);
        QV_FIELD(usePlayerRealName);
        QV_FIELD(separateSharedPlayerAudio);
        QV_FIELD(placeAudioInSubfolders);
        QV_FIELD(translateAudio);
        QV_FIELD(fallbackAudio);
        QV_FIELD(useAssetBundles);
        QV_FIELD(referenceSpeechFiles);
        QV_FIELD(autoSpeechFolder);
        QV_FIELD(autoLipsyncFolder);
        QV_FIELD(lipSyncMode);
        QV_FIELD(lipSyncOutput);
        QV_FIELD(phonemes);
        QV_FIELD(lipSyncSpeed);
        QV_FIELD(Languages);
        QV_FIELD(languages);
        QV_FIELD(languageIsRightToLeft);
        QV_FIELD(languageAudioAssetBundles);
        QV_FIELD(languageLipsyncAssetBundles);
        QV_FIELD(separateVoiceAndTextLanguages);
        QV_FIELD(translatableTextTypes);
        QV_FIELD(lines);
        QV_FIELD(speechTags);
    }

private:
    bool PlayerAudioIsSeparate(const SpeechLine& line) const;

    mutable std::unordered_map<int, size_t> lineIndex_;
    mutable size_t indexedLineCount_ = 0;
};

}  // namespace QV

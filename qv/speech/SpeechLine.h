#pragma once
// One authored text of the text database: its unique line ID, the original text and one
// translation per further language, and for speech the voice clips and lip-sync files.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/TextAsset.h"
#include "qv/speech/QV_TextType.h"

namespace QV {

class SpeechLine {
public:
    // The owner is the player.
    bool isPlayer = false;
    int lineID = 0;
    std::string scene;
    // The speaking character's name; empty for narration.
    std::string owner;
    std::string description;
    std::string text;
    QV_TextType textType = QV_TextType::Speech;
    // Entry i - 1 holds language i.
    std::vector<std::string> translationText;
    engine::Ref<engine::AudioClip> customAudioClip;
    engine::Ref<engine::TextAsset> customLipsyncFile;
    std::vector<engine::Ref<engine::AudioClip>> customTranslationAudioClips;
    std::vector<engine::Ref<engine::TextAsset>> customTranslationLipsyncFiles;
    int tagID = 0;
    bool onlyPlaySpeechOnce = false;
    bool alwaysRetainInSpeechManager = false;
    bool ignoreDuringExport = false;
    // A file name to use instead of the generated one.
    std::string customFilename;
    bool gotCommentFromDescription = false;

    // Characters that generated file names replace by "_" (as is the double quote).
    static const std::array<std::string_view, 27> badChars;

    SpeechLine() = default;
    // The run-time copy for a voice language: of the per-language clips and lip-sync files
    // only that language's entry is kept (the others are empty slots).
    SpeechLine(const SpeechLine& speechLine, int voiceLanguage);
    SpeechLine(const SpeechLine&) = default;
    SpeechLine& operator=(const SpeechLine&) = default;

    // Keeps, of the authored line's per-language clips and files, only the voice language's.
    void CopyVoiceSlots(const SpeechLine& authored, int voiceLanguage);

    // The text with every bad character and the double quote replaced by "_".
    static std::string ReplaceBadChars(std::string text);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(isPlayer);
        QV_FIELD(lineID);
        QV_FIELD(scene);
        QV_FIELD(owner);
        QV_FIELD(description);
        QV_FIELD(text);
        QV_FIELD(textType);
        QV_FIELD(translationText);
        QV_FIELD(customAudioClip);
        QV_FIELD(customLipsyncFile);
        QV_FIELD(customTranslationAudioClips);
        QV_FIELD(customTranslationLipsyncFiles);
        QV_FIELD(tagID);
        QV_FIELD(onlyPlaySpeechOnce);
        QV_FIELD(alwaysRetainInSpeechManager);
        QV_FIELD(ignoreDuringExport);
        QV_FIELD(customFilename);
        QV_FIELD(gotCommentFromDescription);
    }
};

}  // namespace QV

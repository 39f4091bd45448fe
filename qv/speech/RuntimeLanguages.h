#pragma once
// The languages and translations in play, kept on the persistent engine object: it answers
// what a text is in a given language, finds the voice clip and lip-sync file of a speech line
// in the voice language, loads the per-language bundles, and remembers which lines marked to
// play only once have been spoken.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "qv/speech/CSVReader.h"
#include "qv/speech/Language.h"
#include "qv/speech/QV_TextType.h"
#include "qv/speech/SpeechLine.h"

namespace engine {
class AudioClip;
class TextAsset;
}  // namespace engine

namespace QV {

class Char;
class ITranslatable;
class MainData;

class RuntimeLanguages : public engine::Behaviour {
public:
    std::vector<Language> languages;
    std::shared_ptr<engine::AssetBundle> currentAudioAssetBundle;
    std::shared_ptr<engine::AssetBundle> currentLipsyncAssetBundle;
    std::string currentAudioAssetBundleName;
    std::string currentLipsyncAssetBundleName;
    bool isLoadingBundle = false;
    // The spoken lines that may play only once, in the order they were spoken.
    std::vector<int> spokenOnceSpeechLineIDs;

    // Takes the languages over from the speech settings; a new run forgets spoken lines.
    void OnInitPersistentEngine();
    void TransferFromManager();

    // The core lookup: the text in a language, falling back (one level) to the language's
    // fallback; the result refers to the database copy or to originalText.
    const std::string& GetTranslation(const std::string& originalText, int lineID,
                                      int language) const;
    // The same, but a text of a type the settings do not translate comes back unchanged.
    const std::string& GetTranslation(const std::string& originalText, int lineID, int language,
                                      QV_TextType textType) const;
    // The database text of a line in the current language; "" for an unknown ID.
    std::string GetTranslation(int lineID) const;
    // The line's text in the current language without fallback; "" when there is none.
    std::string GetCurrentLanguageText(int lineID) const;
    // The translations of a line, one per language after the original; empty for none.
    std::vector<std::string> GetTranslations(int lineID) const;
    std::string GetTranslatableText(const ITranslatable& translatable, int index) const;
    // The run-time line behind a translated text, or none.
    const SpeechLine* GetSpeechLine(const std::string& originalText, int lineID, int language,
                                    QV_TextType textType) const;
    // Replaces a line's translation for a language (1 and up) for the rest of the run.
    void UpdateRuntimeTranslation(int lineID, int languageIndex,
                                  const std::string& translationText);

    // Adds or updates a language from a comma-separated text whose first column holds line
    // IDs and whose column newTextColumn holds the texts.
    void ImportRuntimeTranslation(const engine::TextAsset* textAsset,
                                  const std::string& languageName, int newTextColumn,
                                  bool ignoreEmptyCells, bool isRTL);
    // Fills language i from the text; false (and nothing changed) when the text has too few
    // columns.
    bool ProcessTranslationFile(int i, std::string_view csvText, int newTextColumn,
                                bool ignoreEmptyCells);
    void CreateLanguage(const std::string& name, bool isRTL);
    // The index of the language with exactly that name; -1 when none.
    int GetLanguageIndex(const std::string& languageName) const;
    // "[break]" becomes a line break.
    static std::string AddLineBreaks(std::string_view text);

    bool LanguageReadsRightToLeft(int languageIndex) const;
    bool LanguageReadsRightToLeft(const std::string& languageName) const;
    int LanguageNameToIndex(const std::string& languageName) const;
    int GetNumEnabledLanguages() const;
    int TrueLanguageIndexToEnabledIndex(int trueIndex) const;
    int EnabledLanguageToTrueIndex(int enabledIndex) const;
    // The language to use for a stored choice that may have been disabled since.
    int GetEnabledLanguageIndex(int trueIndex) const;

    // False for a play-once line that has been spoken already; marks one as spoken.
    bool MarkLineAsSpoken(int lineID);
    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);

    // Called when the voice language changes.
    virtual void LoadAssetBundle(int language);
    virtual engine::AudioClip* GetSpeechAudioClip(int lineID, Char* speaker);
    virtual engine::TextAsset* GetSpeechLipsyncFile(int lineID, Char* speaker);

    const std::shared_ptr<engine::AssetBundle>& CurrentAudioAssetBundle() const {
        return currentAudioAssetBundle;
    }
    void CurrentAudioAssetBundle(std::shared_ptr<engine::AssetBundle> bundle);
    const std::shared_ptr<engine::AssetBundle>& CurrentLipsyncAssetBundle() const {
        return currentLipsyncAssetBundle;
    }
    void CurrentLipsyncAssetBundle(std::shared_ptr<engine::AssetBundle> bundle);
    const std::vector<Language>& Languages() const { return languages; }
    bool IsLoadingBundle() const { return isLoadingBundle; }
    // Every translatable line by ID, as run-time copies for the voice language; built on
    // first use.
    const std::unordered_map<int, SpeechLine>& SpeechLinesDictionary() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    template <class T>
    T* GetSpeechFile(int lineID, Char* speaker, bool forLipsync);
    engine::Routine LoadAssetBundleCo(int language);
    engine::Routine LoadBundleCo(std::string bundleName, bool forLipsync);
    const SpeechLine* FindLine(int lineID) const;
    SpeechLine* FindLine(int lineID);

    void IndexByID() const;
    // The grid of a translation text, or none (with the warning) when it lacks the column.
    std::optional<TextGrid> TranslationGrid(std::string_view csvText, int newTextColumn) const;
    void FillLanguage(int i, const TextGrid& grid, int newTextColumn, bool ignoreEmptyCells);

    mutable std::unordered_map<int, SpeechLine> speechLinesDictionary_;
    mutable std::vector<SpeechLine*> linesByID_;
    mutable bool dictionaryBuilt_ = false;
};

}  // namespace QV

/*
 * Holds the game's languages and a dictionary of translatable lines, and answers requests for
 * text, voice clips and lip-sync files. Language 0 is the original; language n reads entry n - 1
 * of a line's translations. Start-up copies the languages and empties the dictionary, which the
 * first lookup fills with copies of the authored lines, so imports during play leave the authored
 * data alone. Voice files come from direct references, the resource store or asset bundles;
 * bundles load in a routine, and isLoadingBundle turns requests away meanwhile. The play-once
 * lines already spoken are kept here and go into the save.
 */
#include "qv/speech/RuntimeLanguages.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/TextAsset.h"
#include "engine/routines/Waits.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/Options.h"
#include "qv/save/records/MainData.h"
#include "qv/speech/CSVReader.h"
#include "qv/speech/ITranslatable.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

namespace {

// The translation lookups return references, so an empty result needs a string that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The entry i of a list, or none past its end.
template <class T>
T* Slot(const std::vector<engine::Ref<T>>& list, int i) {
    // The lower bound matters as well: the original voice, 0, asks for slot -1 and must get none.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get()
                                                       : nullptr;
}

}  // namespace

// ---- Start-up and the line dictionary ----

void RuntimeLanguages::OnInitPersistentEngine() {
    TransferFromManager();
    spokenOnceSpeechLineIDs.clear();
    // The table holds pointers into the dictionary, so the two are cleared together. Resetting the
    // flag makes the next lookup build both again.
    speechLinesDictionary_.clear();
    linesByID_.clear();
    dictionaryBuilt_ = false;
}

void RuntimeLanguages::TransferFromManager() {
    SpeechManager* speech = KickStarter::speechManager();
    if (!speech) return;
    // Upgrade runs ahead of the copy, so that anything it changes in the list of languages is
    // taken over too.
    speech->Upgrade();
    languages = speech->Languages;
    if (languages.empty()) return;
    const bool anyEnabled = std::any_of(languages.begin(), languages.end(),
                                        [](const Language& l) { return !l.isDisabled; });
    // Only the copy is changed here; the authored language keeps its flag.
    if (!anyEnabled) {
        QVDebug::LogWarning("At least one language must be enabled - enabling the original");
        languages[0].isDisabled = false;
    }
}

// Builds on first use and then returns the same map until the next start-up. Kinds of text that
// are not translated stay out, and of several lines with one ID the first wins. Each copy is made
// for the voice language of that moment; LoadAssetBundle refreshes the voice slots later when
// files are referenced directly.
const std::unordered_map<int, SpeechLine>& RuntimeLanguages::SpeechLinesDictionary() const {
    if (!dictionaryBuilt_) {
        // Set even when there is no speech manager: the dictionary then stays empty until
        // OnInitPersistentEngine resets the flag.
        dictionaryBuilt_ = true;
        if (const SpeechManager* speech = KickStarter::speechManager()) {
            const int voiceLanguage = Options::GetVoiceLanguage();
            for (const SpeechLine& line : speech->lines) {
                if (!speech->IsTextTypeTranslatable(line.textType)) continue;
                if (speechLinesDictionary_.count(line.lineID)) continue;
                speechLinesDictionary_.emplace(line.lineID, SpeechLine(line, voiceLanguage));
            }
        }
        IndexByID();
    }
    return speechLinesDictionary_;
}

// Line IDs are mostly dense from 0: a table by ID answers lookups without hashing. Sparse
// databases keep to the map.
void RuntimeLanguages::IndexByID() const {
    linesByID_.clear();
    int highest = -1;
    for (const auto& [lineID, line] : speechLinesDictionary_) {
        // A negative ID cannot index the table. Leaving it empty sends every lookup to the map.
        if (lineID < 0) return;
        highest = std::max(highest, lineID);
    }
    const size_t count = speechLinesDictionary_.size();
    // Bounds the memory spent on gaps. With 100 lines the limit is 4 * 100 + 1024 = 1424: a
    // highest ID of 1423 still gets a table, 1424 does not.
    if (highest < 0 || static_cast<size_t>(highest) >= 4 * count + 1024) return;
    linesByID_.assign(static_cast<size_t>(highest) + 1, nullptr);
    // Pointers to the elements of an unordered_map survive later insertions and rehashing, but not
    // erasing or clearing.
    for (auto& [lineID, line] : speechLinesDictionary_)
        linesByID_[static_cast<size_t>(lineID)] = &line;
}

const SpeechLine* RuntimeLanguages::FindLine(int lineID) const {
    // The cast lets both overloads share one search; the line is handed out as const again.
    return const_cast<RuntimeLanguages*>(this)->FindLine(lineID);
}

SpeechLine* RuntimeLanguages::FindLine(int lineID) {
    SpeechLinesDictionary();
    // A table that was built covers each ID of the dictionary, so a gap in it is a final answer
    // and the map need not be asked.
    if (!linesByID_.empty()) {
        return lineID >= 0 && static_cast<size_t>(lineID) < linesByID_.size()
                   ? linesByID_[static_cast<size_t>(lineID)]
                   : nullptr;
    }
    const auto it = speechLinesDictionary_.find(lineID);
    return it == speechLinesDictionary_.end() ? nullptr : &it->second;
}

// ---- Translated text ----

const std::string& RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID,
                                                    int language) const {
    // The result may refer to originalText itself, to an entry of the line or to the shared empty
    // text. A caller that passes a temporary must copy the result within the same expression.
    if (originalText.empty()) return Empty();
    if (language == 0) return originalText;
    if (language < 0 || lineID == -1) {
        QVDebug::Log("Cannot find translation for '" + originalText +
                     "' because the text has not been added to the Speech Manager.");
        return originalText;
    }
    if (const SpeechLine* line = FindLine(lineID)) {
        const std::vector<std::string>& translations = line->translationText;
        // Language 3 needs three entries: with two, 2 < 3 warns and gives empty text. An entry
        // that exists but is empty goes on to the fallback below instead.
        if (translations.size() < static_cast<size_t>(language)) {
            QVDebug::LogWarning("A translation is being requested that does not exist!");
            return Empty();
        }
        const std::string& entry = translations[static_cast<size_t>(language - 1)];
        if (!entry.empty()) return entry;
        const int fallback = language < static_cast<int>(languages.size())
                                 ? languages[static_cast<size_t>(language)].fallbackLanguageIndex
                                 : 0;
        // Fallback 0 means the original text, and an index outside the list is treated the same
        // way. With language 3 empty and fallback 2, entry 1 of the line is read.
        if (fallback <= 0 || fallback >= static_cast<int>(languages.size())) return originalText;
        // One level only; a fallback the line has no entry for reads empty.
        const size_t fallbackEntry = static_cast<size_t>(fallback - 1);
        return fallbackEntry < translations.size() ? translations[fallbackEntry] : Empty();
    }
    const SpeechManager* speech = KickStarter::speechManager();
    // Tells two misses apart for the log: a line the manager has but the dictionary lacks, for
    // instance because its kind is not translated, and an ID nobody knows.
    if (speech && speech->GetLine(lineID)) {
        QVDebug::LogWarning("Cannot find translation for '" + originalText +
                            "' (line ID = " + std::to_string(lineID) + ")");
    } else {
        QVDebug::LogWarning("Cannot find translation for '" + originalText +
                            "' because it's Line ID (" + std::to_string(lineID) +
                            ") was not found in the Speech Manager.");
    }
    return originalText;
}

const std::string& RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID,
                                                    int language, QV_TextType textType) const {
    const SpeechManager* speech = KickStarter::speechManager();
    // A kind that is not translated gives its original text quietly, before the lookup could warn
    // about a missing line.
    if (speech && !speech->IsTextTypeTranslatable(textType)) return originalText;
    return GetTranslation(originalText, lineID, language);
}

std::string RuntimeLanguages::GetTranslation(int lineID) const {
    if (lineID < 0) return {};
    const SpeechManager* speech = KickStarter::speechManager();
    const SpeechLine* line = speech ? speech->GetLine(lineID) : nullptr;
    if (!line) {
        QVDebug::LogWarning("No translation for line ID " + std::to_string(lineID) +
                            " could be found");
        return {};
    }
    // The original text comes from the authored line, but the translation is looked up in the
    // dictionary, so texts imported during play are found.
    return GetTranslation(line->text, lineID, Options::GetLanguage());
}

std::string RuntimeLanguages::GetCurrentLanguageText(int lineID) const {
    if (lineID < 0) return {};
    const SpeechLine* line = FindLine(lineID);
    // The dictionary goes first because its copy has the imported translations. The authored line
    // serves the kinds of text that the dictionary leaves out.
    if (!line) {
        const SpeechManager* speech = KickStarter::speechManager();
        line = speech ? speech->GetLine(lineID) : nullptr;
    }
    if (!line) {
        QVDebug::LogWarning("Cannot find translation for line ID " + std::to_string(lineID) +
                            " because it was not found in the Speech Manager.");
        return {};
    }
    const int language = Options::GetLanguage();
    if (language <= 0) return line->text;
    if (static_cast<size_t>(language) > line->translationText.size()) {
        QVDebug::LogWarning("A translation is being requested that does not exist!");
        return {};
    }
    // An empty entry is returned as it stands: unlike in GetTranslation, neither a fallback
    // language nor the original text steps in.
    return line->translationText[static_cast<size_t>(language - 1)];
}

std::vector<std::string> RuntimeLanguages::GetTranslations(int lineID) const {
    const SpeechLine* line = FindLine(lineID);
    return line ? line->translationText : std::vector<std::string>();
}

std::string RuntimeLanguages::GetTranslatableText(const ITranslatable& translatable,
                                                  int index) const {
    // GetTranslatableString gives a temporary that the lookup may return by reference; it is
    // copied into the result before it goes away.
    return GetTranslation(translatable.GetTranslatableString(index),
                          translatable.GetTranslationID(index), Options::GetLanguage());
}

const SpeechLine* RuntimeLanguages::GetSpeechLine(const std::string& originalText, int lineID,
                                                  int language, QV_TextType textType) const {
    const SpeechManager* speech = KickStarter::speechManager();
    if (speech && !speech->IsTextTypeTranslatable(textType)) return nullptr;
    // Null here can simply mean that no translation applies, as for the original language or an
    // empty text, so it is not logged.
    if (originalText.empty() || language <= 0) return nullptr;
    if (lineID == -1) {
        QVDebug::Log("Cannot find translation for '" + originalText +
                     "' because the text has not been added to the Speech Manager.");
        return nullptr;
    }
    return FindLine(lineID);
}

void RuntimeLanguages::UpdateRuntimeTranslation(int lineID, int languageIndex,
                                                const std::string& translationText) {
    // Index 0 is the original, which lives in the line's text and not among its translations.
    if (languageIndex <= 0) {
        QVDebug::LogWarning("The language index must be greater than zero.");
        return;
    }
    SpeechLine* line = FindLine(lineID);
    if (!line) return;
    // Language 3 writes entry 2: a line with one entry grows to three, and entry 1 stays empty.
    const size_t entry = static_cast<size_t>(languageIndex - 1);
    // A language the line has no entry for yet gets one (and empty ones before it).
    if (line->translationText.size() <= entry) line->translationText.resize(entry + 1);
    line->translationText[entry] = translationText;
}

// ---- Importing translations ----

namespace {

// An integer as the whole cell, surrounding white space allowed.
bool ParseLineID(std::string_view cell, int& value) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
    // std::from_chars refuses a leading plus sign, so it is taken off first: " +42 " reads as 42.
    if (!cell.empty() && cell.front() == '+') cell.remove_prefix(1);
    const char* end = cell.data() + cell.size();
    const auto [ptr, ec] = std::from_chars(cell.data(), end, value);
    // The whole cell must be used up, which refuses "12a", and a cell that was blank or a lone "+"
    // fails as well.
    return !cell.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

void RuntimeLanguages::ImportRuntimeTranslation(const engine::TextAsset* textAsset,
                                                const std::string& languageName, int newTextColumn,
                                                bool ignoreEmptyCells, bool isRTL) {
    if (!textAsset || textAsset->text.empty()) return;
    if (newTextColumn <= 0) {
        QVDebug::LogWarning("Error importing language from " + textAsset->name +
                            " - newTextColumn must be greater than zero, as the first column is "
                            "reserved for ID numbers.");
        return;
    }
    // The file is checked before a new language is made, so a refused file leaves no trace.
    const auto grid = TranslationGrid(textAsset->text, newTextColumn);
    if (!grid) return;
    int index = GetLanguageIndex(languageName);
    const bool created = index < 0;
    if (created) {
        CreateLanguage(languageName, isRTL);
        // CreateLanguage appends, so the new language is the last one.
        index = static_cast<int>(languages.size()) - 1;
    }
    FillLanguage(index, *grid, newTextColumn, ignoreEmptyCells);
    QVDebug::Log((created ? "Created new language " : "Updated language ") + languageName);
}

bool RuntimeLanguages::ProcessTranslationFile(int i, std::string_view csvText, int newTextColumn,
                                              bool ignoreEmptyCells) {
    // The language at index i has to exist already, as nothing is created here. On a refused file
    // the translations stay as they were.
    const auto grid = TranslationGrid(csvText, newTextColumn);
    if (!grid) return false;
    FillLanguage(i, *grid, newTextColumn, ignoreEmptyCells);
    return true;
}

std::optional<TextGrid> RuntimeLanguages::TranslationGrid(std::string_view csvText,
                                                          int newTextColumn) const {
    std::optional<TextGrid> grid = CSVReader::SplitCsvGrid(csvText);
    // The grid carries one empty column past the header's fields: a column index at or past
    // the field count would read that empty column and blank every translation.
    const int fields = grid ? static_cast<int>(grid->size()) - 1 : 0;
    // A header of three fields gives four columns, so fields is 3 and columns 0 to 2 pass. A text
    // that could not be split leaves fields at 0, which refuses every column.
    if (newTextColumn < 0 || newTextColumn >= fields) {
        QVDebug::LogWarning(
            "Cannot import translation file, as it does not have enough columns - searching for "
            "column index " +
            std::to_string(newTextColumn) + ".");
        return std::nullopt;
    }
    return grid;
}

void RuntimeLanguages::FillLanguage(int i, const TextGrid& grid, int newTextColumn,
                                    bool ignoreEmptyCells) {
    // The grid is addressed by column and then by row: column 0 has the line IDs, and both columns
    // are read with the same row number.
    const std::vector<std::string>& ids = grid[0];
    const std::vector<std::string>& texts = grid[static_cast<size_t>(newTextColumn)];
    // Row 0 is the header. A row with a blank ID is passed over, and one with an unreadable ID
    // costs only itself.
    for (size_t row = 1; row < ids.size(); ++row) {
        if (ids[row].empty()) continue;
        int lineID = 0;
        if (!ParseLineID(ids[row], lineID)) {
            QVDebug::LogWarning("Error importing translation (ID:" + ids[row] + ") on row #" +
                                std::to_string(row) + ".");
            continue;
        }
        const std::string text = AddLineBreaks(texts[row]);
        // With ignoreEmptyCells an empty cell keeps the translation in place; without it, the cell
        // blanks that translation. IDs that the dictionary does not have are dropped by
        // UpdateRuntimeTranslation.
        if (ignoreEmptyCells && text.empty()) continue;
        UpdateRuntimeTranslation(lineID, i, text);
    }
}

void RuntimeLanguages::CreateLanguage(const std::string& name, bool isRTL) {
    languages.emplace_back(name, isRTL, "", "");
    // The original needs no entry: three languages after the addition mean two entries per line.
    const size_t entries = languages.size() - 1;
    // The dictionary must exist before the loop, or there would be no lines to extend. The empty
    // entries keep GetTranslation from warning about a missing translation and let it fall back
    // for lines the import does not fill.
    SpeechLinesDictionary();
    for (auto& [lineID, line] : speechLinesDictionary_) {
        if (line.translationText.size() < entries) line.translationText.resize(entries);
    }
}

int RuntimeLanguages::GetLanguageIndex(const std::string& languageName) const {
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].name == languageName) return static_cast<int>(i);
    }
    return -1;
}

std::string RuntimeLanguages::AddLineBreaks(std::string_view text) {
    static constexpr std::string_view kBreak = "[break]";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // compare cuts its range at the end of the text, so a partial marker there simply does not
        // match. In "a[break]b" the marker takes seven characters: i moves on by six and the loop
        // adds the last one, giving "a", a newline and "b".
        if (text.compare(i, kBreak.size(), kBreak) == 0) {
            out += '\n';
            i += kBreak.size() - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

// ---- Languages ----

bool RuntimeLanguages::LanguageReadsRightToLeft(int languageIndex) const {
    // An unknown name arrives here as -1 and so counts as reading left to right.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(languages.size())) return false;
    return languages[static_cast<size_t>(languageIndex)].isRightToLeft;
}

bool RuntimeLanguages::LanguageReadsRightToLeft(const std::string& languageName) const {
    return LanguageReadsRightToLeft(LanguageNameToIndex(languageName));
}

int RuntimeLanguages::LanguageNameToIndex(const std::string& languageName) const {
    if (languageName.empty()) return -1;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].name == languageName) return static_cast<int>(i);
    }
    return -1;
}

int RuntimeLanguages::GetNumEnabledLanguages() const {
    return static_cast<int>(std::count_if(languages.begin(), languages.end(),
                                          [](const Language& l) { return !l.isDisabled; }));
}

int RuntimeLanguages::TrueLanguageIndexToEnabledIndex(int trueIndex) const {
    if (trueIndex < 0) return -1;
    // Counts the enabled languages before trueIndex. With enabled, disabled, enabled, true index 2
    // gives 1. A disabled language gets the place of the next enabled one, so true index 1 gives 1
    // too.
    int enabled = 0;
    for (int i = 0; i < trueIndex && i < static_cast<int>(languages.size()); ++i) {
        if (!languages[static_cast<size_t>(i)].isDisabled) ++enabled;
    }
    return enabled;
}

int RuntimeLanguages::EnabledLanguageToTrueIndex(int enabledIndex) const {
    // The reverse walk skips disabled languages: with enabled, disabled, enabled, enabled index 1
    // gives true index 2. An index that no enabled language has warns and gives 0.
    int enabled = 0;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].isDisabled) continue;
        if (enabled == enabledIndex) return static_cast<int>(i);
        ++enabled;
    }
    QVDebug::LogWarning("Could not convert enabled language index " + std::to_string(enabledIndex) +
                        " to true index");
    return 0;
}

int RuntimeLanguages::GetEnabledLanguageIndex(int trueIndex) const {
    const int count = static_cast<int>(languages.size());
    // Index 0 is handled apart: when the original is disabled, the first translation stands in, or
    // that language's own fallback if it is disabled as well. With no second language, 0 remains.
    if (trueIndex == 0) {
        if (count > 0 && !languages[0].isDisabled) return 0;
        if (count >= 2) return languages[1].isDisabled ? languages[1].fallbackLanguageIndex : 1;
        return 0;
    }
    if (trueIndex < 1 || trueIndex >= count) return 0;
    const Language& language = languages[static_cast<size_t>(trueIndex)];
    return language.isDisabled ? language.fallbackLanguageIndex : trueIndex;
}

// ---- Play-once lines ----

bool RuntimeLanguages::MarkLineAsSpoken(int lineID) {
    // True means that the line may be spoken. A line without an ID cannot be remembered, so it may
    // play each time.
    if (lineID < 0) return true;
    if (std::find(spokenOnceSpeechLineIDs.begin(), spokenOnceSpeechLineIDs.end(), lineID) !=
        spokenOnceSpeechLineIDs.end()) {
        return false;
    }
    // The flag is the authored line's: the dictionary holds only translated kinds of text.
    const SpeechManager* speech = KickStarter::speechManager();
    const SpeechLine* line = speech ? speech->GetLine(lineID) : nullptr;
    // Only play-once lines are recorded, so for other lines the search above finds nothing and
    // they stay free to repeat.
    if (line && line->onlyPlaySpeechOnce) spokenOnceSpeechLineIDs.push_back(lineID);
    return true;
}

void RuntimeLanguages::SaveMainData(MainData& mainData) const {
    // The IDs are joined by colons, as in "4:17", the form that LoadMainData splits again.
    std::string data;
    for (size_t i = 0; i < spokenOnceSpeechLineIDs.size(); ++i) {
        if (i > 0) data += ':';
        data += std::to_string(spokenOnceSpeechLineIDs[i]);
    }
    mainData.spokenLinesData = std::move(data);
}

void RuntimeLanguages::LoadMainData(const MainData& mainData) {
    // Cleared before the data is looked at, so that a save without spoken lines also forgets those
    // of the running game.
    spokenOnceSpeechLineIDs.clear();
    if (!mainData.spokenLinesData || mainData.spokenLinesData->empty()) return;
    const std::string& data = *mainData.spokenLinesData;
    size_t start = 0;
    // The last part has no colon after it: end becomes the text's size and start moves one past
    // it, which ends the loop.
    while (start <= data.size()) {
        size_t end = data.find(':', start);
        if (end == std::string::npos) end = data.size();
        int id = -1;
        const char* first = data.data() + start;
        const char* last = data.data() + end;
        const auto [ptr, ec] = std::from_chars(first, last, id);
        // A part that is empty, negative or not wholly a number is dropped without losing the
        // rest: "3:x:8" gives 3 and 8.
        if (first != last && ec == std::errc() && ptr == last && id >= 0) {
            spokenOnceSpeechLineIDs.push_back(id);
        }
        start = end + 1;
    }
}

// ---- Voice clips, lip-sync files and bundles ----

engine::AudioClip* RuntimeLanguages::GetSpeechAudioClip(int lineID, Char* speaker) {
    return GetSpeechFile<engine::AudioClip>(lineID, speaker, false);
}

engine::TextAsset* RuntimeLanguages::GetSpeechLipsyncFile(int lineID, Char* speaker) {
    return GetSpeechFile<engine::TextAsset>(lineID, speaker, true);
}

// The type and the flag must agree: audio clips go with false, text assets with true. The type
// chooses the direct reference and what is loaded, while the flag chooses the path, the bundle and
// the wording of warnings. No file is given when speech is not a translated kind.
template <class T>
T* RuntimeLanguages::GetSpeechFile(int lineID, Char* speaker, bool forLipsync) {
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech || !speech->IsTextTypeTranslatable(QV_TextType::Speech)) return nullptr;
    const int voice = Options::GetVoiceLanguage();
    const std::string voiceName = voice > 0 && voice < static_cast<int>(languages.size())
                                      ? languages[static_cast<size_t>(voice)].name
                                      : std::string();
    const std::string kind = forLipsync ? "Lipsync file" : "Audio file";
    const std::string lowerKind = forLipsync ? "lipsync file" : "audio file";

    switch (speech->referenceSpeechFiles) {
        case ReferenceSpeechFiles::ByDirectReference: {
            const SpeechLine* line = FindLine(lineID);
            if (!line) return nullptr;
            T* original = nullptr;
            T* translated = nullptr;
            if constexpr (std::is_same_v<T, engine::AudioClip>) {
                original = line->customAudioClip.get();
                translated = Slot(line->customTranslationAudioClips, voice - 1);
            } else {
                original = line->customLipsyncFile.get();
                translated = Slot(line->customTranslationLipsyncFiles, voice - 1);
            }
            // Voice 0 takes the original. Voice 2 takes slot 1, but only with translateAudio on;
            // if that yields nothing, fallbackAudio decides between the original and none.
            T* file = voice == 0 ? original : (speech->translateAudio ? translated : nullptr);
            if (!file && voice > 0 && speech->fallbackAudio) file = original;
            return file;
        }
        case ReferenceSpeechFiles::ByNamingConvention: {
            engine::Host* host = engine::Host::Current();
            if (!host) return nullptr;
            std::string path =
                speech->GetAutoAssetPathAndName(lineID, speaker, voiceName, forLipsync);
            if (path.empty()) return nullptr;
            T* file = host->resources().Load<T>(path);
            // The second try asks for the path without a language name. It replaces the first
            // path, so the warning below names the one tried last.
            if (!file && voice > 0 && speech->fallbackAudio) {
                path = speech->GetAutoAssetPathAndName(lineID, speaker, "", forLipsync);
                file = host->resources().Load<T>(path);
            }
            if (!file)
                QVDebug::LogWarning(kind + " '" + path + "' not found in the resource store.");
            return file;
        }
        case ReferenceSpeechFiles::ByAssetBundle: {
            // During a load the old bundle may be released and the new one not yet set, so no
            // lookup is tried.
            if (isLoadingBundle) {
                QVDebug::LogWarning(
                    "Cannot load " + lowerKind +
                    " from asset bundle as the asset bundle is still being loaded.");
                return nullptr;
            }
            const std::string path =
                speech->GetAutoAssetPathAndName(lineID, speaker, voiceName, forLipsync);
            if (path.empty()) return nullptr;
            // Within a bundle only the part after the last slash counts: "Voices/Line12" asks for
            // "Line12". Without a slash rfind gives npos, which plus 1 wraps to 0 and keeps the
            // whole path.
            const std::string name = path.substr(path.rfind('/') + 1);
            const std::shared_ptr<engine::AssetBundle>& bundle =
                forLipsync ? currentLipsyncAssetBundle : currentAudioAssetBundle;
            if (!bundle) {
                QVDebug::LogWarning("Cannot load " + lowerKind + " '" + name +
                                    "' from asset bundle as no asset bundle is currently loaded.");
                return nullptr;
            }
            T* file = bundle->LoadAsset<T>(name);
            if (!file) {
                QVDebug::LogWarning(kind + " '" + name + "' not found in Asset Bundle '" +
                                    bundle->name() + "'.");
            }
            return file;
        }
        case ReferenceSpeechFiles::ByAddressed:
        default:
            return nullptr;
    }
}

void RuntimeLanguages::CurrentAudioAssetBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    // The audio and lip-sync slots may share one bundle; replacing one pointer does not release it
    // while the other still holds it.
    currentAudioAssetBundle = std::move(bundle);
}

void RuntimeLanguages::CurrentLipsyncAssetBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    currentLipsyncAssetBundle = std::move(bundle);
}

void RuntimeLanguages::LoadAssetBundle(int language) {
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech) return;
    if (speech->referenceSpeechFiles == ReferenceSpeechFiles::ByDirectReference) {
        // Only the voice slots follow the language: translations imported in play stay.
        if (!dictionaryBuilt_) return;
        for (auto& [lineID, copy] : speechLinesDictionary_) {
            if (const SpeechLine* authored = speech->GetLine(lineID)) {
                copy.CopyVoiceSlots(*authored, language);
            }
        }
    } else if (speech->referenceSpeechFiles == ReferenceSpeechFiles::ByAssetBundle) {
        // A load still under way is stopped, so that two routines do not change the bundles by
        // turns. The stopped one cannot lower its flag any more, so that is done here before the
        // new one starts.
        StopAllRoutines();
        isLoadingBundle = false;
        StartRoutine(LoadAssetBundleCo(language));
    }
}

engine::Routine RuntimeLanguages::LoadAssetBundleCo(int language) {
    isLoadingBundle = true;
    if (language >= 0 && language < static_cast<int>(languages.size())) {
        // A copy, since languages may grow while the routine waits and a reference into the list
        // could then dangle.
        const Language entry = languages[static_cast<size_t>(language)];
        // A bundle already loaded under this name is kept. Audio has to come before lip-sync,
        // because the test below compares with the audio bundle loaded by then.
        if (entry.audioAssetBundle != currentAudioAssetBundleName) {
            co_await LoadBundleCo(entry.audioAssetBundle, false);
        }
        const SpeechManager* speech = KickStarter::speechManager();
        if (speech && speech->UseFileBasedLipSyncing() &&
            entry.lipsyncAssetBundle != currentLipsyncAssetBundleName) {
            if (!entry.lipsyncAssetBundle.empty() &&
                entry.lipsyncAssetBundle == currentAudioAssetBundleName) {
                // One bundle that serves both purposes is shared instead of being loaded a second
                // time.
                CurrentLipsyncAssetBundle(currentAudioAssetBundle);
                currentLipsyncAssetBundleName = entry.lipsyncAssetBundle;
            } else {
                co_await LoadBundleCo(entry.lipsyncAssetBundle, true);
            }
        }
    }
    // Lowered before the event is raised, so that a listener can ask for speech files right away.
    isLoadingBundle = false;
    EventManager::Call_OnLoadSpeechAssetBundle(language);
}

// Releases the loaded bundle of that kind, then loads the named one (none for an empty name).
engine::Routine RuntimeLanguages::LoadBundleCo(std::string bundleName, bool forLipsync) {
    std::string& loadedName =
        forLipsync ? currentLipsyncAssetBundleName : currentAudioAssetBundleName;
    if (forLipsync) {
        CurrentLipsyncAssetBundle(nullptr);
    } else {
        CurrentAudioAssetBundle(nullptr);
    }
    // The name goes together with its bundle. If the load fails or is stopped, nothing counts as
    // loaded and a later request for the same name tries again.
    loadedName.clear();
    if (bundleName.empty()) co_return;
    auto request =
        engine::AssetBundle::LoadFromFileAsync(engine::AssetBundle::BundlesFolder() / bundleName);
    while (!request->isDone()) {
        co_await engine::WaitForNextFrame{};
    }
    std::shared_ptr<engine::AssetBundle> bundle = request->assetBundle();
    if (!bundle) {
        QVDebug::LogWarning("Failed to load asset bundle '" + bundleName + "'");
        co_return;
    }
    if (forLipsync) {
        CurrentLipsyncAssetBundle(std::move(bundle));
    } else {
        CurrentAudioAssetBundle(std::move(bundle));
    }
    // Recorded only once the bundle is in place, so that the name stands for a bundle that did
    // load.
    loadedName = bundleName;
}

}  // namespace QV

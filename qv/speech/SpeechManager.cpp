/*
 * Answers questions about the speech settings, finds lines by ID and generates the paths of their
 * voice and lip-sync files. A path request first looks the line up through a lazily built index,
 * then picks a speaker name, cleans it with SpeechLine::ReplaceBadChars and joins it to the
 * folder, language and line ID. Upgrade has to run before Languages is read if the data still
 * holds the older parallel lists.
 */
#include "qv/speech/SpeechManager.h"

#include "engine/core/GameObject.h"
#include "qv/characters/Char.h"
#include "qv/core/KickStarter.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {
// An empty folder stays empty, since a lone "/" would put a leading slash on the path.
std::string WithSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

// The older lists can be shorter than the list of names; a missing entry takes the given fallback.
template <class T>
T At(const std::vector<T>& list, size_t i, T otherwise) {
    return i < list.size() ? list[i] : otherwise;
}
}  // namespace

const SpeechManager& SpeechManager::Current() {
    if (const SpeechManager* speech = KickStarter::speechManager()) return *speech;
    // Made on first use and kept until the program ends, so the returned reference stays valid.
    // Upgrade is not run on it, so its Languages list is empty.
    static const SpeechManager defaults;
    return defaults;
}

void SpeechManager::Upgrade() {
    // Merges only into an empty list, so a second call neither duplicates languages nor overwrites
    // edited ones.
    if (Languages.empty()) {
        for (size_t i = 0; i < languages.size(); ++i) {
            Languages.emplace_back(languages[i], At(languageIsRightToLeft, i, false),
                                   At(languageAudioAssetBundles, i, std::string()),
                                   At(languageLipsyncAssetBundles, i, std::string()));
        }
    }
    if (Languages.empty()) Languages.emplace_back("Original", false, "", "");
}

bool SpeechManager::IsTextTypeTranslatable(QV_TextType textType) const {
    const int bit = static_cast<int>(textType);
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such types
    // count as not translatable. A type with value 3 tests mask bit 8.
    if (bit < 0 || bit >= 32) return false;
    return (static_cast<unsigned>(translatableTextTypes) >> bit) & 1u;
}

const SpeechLine* SpeechManager::GetLine(int lineID) const {
    // The list only grows while authoring; index it again when its length changed.
    if (indexedLineCount_ != lines.size()) {
        lineIndex_.clear();
        // try_emplace ignores an ID that is already present, so the first of several duplicates
        // wins.
        for (size_t i = 0; i < lines.size(); ++i) lineIndex_.try_emplace(lines[i].lineID, i);
        indexedLineCount_ = lines.size();
    }
    const auto it = lineIndex_.find(lineID);
    if (it == lineIndex_.end() || it->second >= lines.size()) return nullptr;
    const SpeechLine& line = lines[it->second];
    // An ID edited without a change in list length leaves the index stale; this check then gives
    // null instead of the wrong line. The pointer refers into lines and lasts only until that list
    // reallocates.
    return line.lineID == lineID ? &line : nullptr;
}

std::string SpeechManager::AutoSpeechFolder() const {
    return WithSlash(autoSpeechFolder);
}

std::string SpeechManager::AutoLipsyncFolder() const {
    return WithSlash(autoLipsyncFolder);
}

// True only when a shared "Player" line needs separate audio for each switchable player character.
bool SpeechManager::PlayerAudioIsSeparate(const SpeechLine& line) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    return line.isPlayer && line.textType == QV_TextType::Speech && line.owner == "Player" &&
           usePlayerRealName && separateSharedPlayerAudio && settings &&
           settings->playerSwitching == PlayerSwitching::Allow;
}

std::string SpeechManager::GetAutoAssetPathAndName(int lineID, Char* speaker,
                                                   const std::string& language,
                                                   bool forLipsync) const {
    const SpeechLine* line = GetLine(lineID);
    if (!line) return {};
    // The override is asked only for known lines; an unknown ID has already returned "".
    if (GetAutoAssetPathAndNameOverride) {
        return GetAutoAssetPathAndNameOverride(lineID, speaker, language, forLipsync);
    }
    const std::string overrideName =
        speaker && speaker->gameObject() ? speaker->gameObject()->name : std::string();
    const bool separate = PlayerAudioIsSeparate(*line);

    std::string subfolder;
    // Without a named game object, a separate line falls through to its owner, which is "Player"
    // in that case.
    if (separate && !overrideName.empty()) {
        subfolder = overrideName;
    } else if (line->owner.empty()) {
        subfolder = "Narrator";
    } else if (line->isPlayer && line->textType == QV_TextType::Speech && !usePlayerRealName) {
        subfolder = "Player";
    } else {
        subfolder = line->owner;
    }
    subfolder = SpeechLine::ReplaceBadChars(std::move(subfolder));

    std::string path = forLipsync ? AutoLipsyncFolder() : AutoSpeechFolder();
    if (!language.empty() && translateAudio) path += language + "/";
    if (placeAudioInSubfolders) path += subfolder + "/";

    // The speaker name is part of the file name even when no subfolders are used.
    const std::string byID = subfolder + std::to_string(lineID);
    switch (referenceSpeechFiles) {
        case ReferenceSpeechFiles::ByNamingConvention:
        case ReferenceSpeechFiles::ByAssetBundle:
            return path +
                   (!line->customFilename.empty() && !separate ? line->customFilename : byID);
        case ReferenceSpeechFiles::ByAddressed: {
            // A separate line skips its custom name, because one fixed name could not tell the
            // players' recordings apart.
            std::string name =
                !line->customFilename.empty() && !separate ? line->customFilename : byID;
            // The suffix follows the current text language in Options, not the language argument;
            // language 0 adds none.
            const int textLanguage = Options::GetLanguage();
            if (translateAudio && textLanguage > 0 &&
                textLanguage < static_cast<int>(Languages.size())) {
                name += "_" + Languages[static_cast<size_t>(textLanguage)].name;
            }
            return path + name;
        }
        case ReferenceSpeechFiles::ByDirectReference:
        default:
            return path + byID;
    }
}

bool SpeechManager::UseFileBasedLipSyncing() const {
    return lipSyncMode == LipSyncMode::ReadPamelaFile || lipSyncMode == LipSyncMode::ReadSapiFile ||
           lipSyncMode == LipSyncMode::ReadPapagayoFile || lipSyncMode == LipSyncMode::LipSyncKit;
}

bool SpeechManager::LipSyncingIsAudioBased() const {
    // Relies on the enum order: every mode after FromSpeechText counts, including the file-based
    // ones.
    return static_cast<int>(lipSyncMode) > static_cast<int>(LipSyncMode::FromSpeechText);
}

}  // namespace QV

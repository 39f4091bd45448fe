#include "qv/save/Options.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/SettingsManager.h"
#include "qv/save/SaveFile.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

std::optional<OptionsData> Options::optionsData;
const Options* Options::owner_ = nullptr;

namespace {

std::string LanguageName(int index) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages || index < 0 || index >= static_cast<int>(languages->languages.size())) {
        return {};
    }
    return languages->languages[static_cast<size_t>(index)].name;
}

// An index at or beyond the number of languages goes back to the original language.
bool ResetInvalid(int& language, int count, const char* message) {
    if (language < count) return false;
    if (count > 0) QVDebug::LogWarning(message);
    language = 0;
    return true;
}

// A disabled language is replaced by its enabled stand-in.
bool ReplaceDisabled(int& language, const RuntimeLanguages& languages, const char* label) {
    if (language < 0 || language >= static_cast<int>(languages.languages.size())) return false;
    if (!languages.languages[static_cast<size_t>(language)].isDisabled) return false;
    const int replacement = languages.GetEnabledLanguageIndex(language);
    if (language >= 1) {
        engine::Log::Warning(std::string(label) + std::to_string(language) +
                             " is disabled. Switching to #" + std::to_string(replacement));
    }
    language = replacement;
    return true;
}

}  // namespace

void Options::OnInitPersistentEngine() {
    owner_ = this;
    LoadPrefs();
    if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        languages->LoadAssetBundle(GetVoiceLanguage());
    }
    if (optionsData) EventManager::Call_OnChangeLanguage(optionsData->language);
}

// The record belongs to the running game; a new run starts from its own.
void Options::OnDestroy() {
    if (owner_ != this) return;
    owner_ = nullptr;
    optionsData.reset();
}

void Options::LoadPrefs() {
    optionsData = LoadPrefsFromID(GetActiveProfileID(), true, true);
    OptionsData& data = *optionsData;
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        const SpeechManager* speech = KickStarter::speechManager();
        const bool separate = speech && speech->separateVoiceAndTextLanguages;
        const int count = static_cast<int>(languages->languages.size());
        bool changed =
            ResetInvalid(data.language, count,
                         "Language set to an invalid index - reverting to original language.");
        if (separate) {
            changed |= ResetInvalid(
                data.voiceLanguage, count,
                "Voice language set to an invalid index - reverting to original language.");
        }
        if (speech) {
            changed |= ReplaceDisabled(data.language, *languages, "Language #");
            if (separate)
                changed |= ReplaceDisabled(data.voiceLanguage, *languages, "Voice language #");
        }
        if (changed) SavePrefs(false);
        EventManager::Call_OnChangeLanguage(data.language);
        EventManager::Call_OnChangeSubtitles(data.showSubtitles);
        EventManager::Call_OnChangeVolume(SoundType::Music, data.musicVolume);
        EventManager::Call_OnChangeVolume(SoundType::SFX, data.sfxVolume);
        EventManager::Call_OnChangeVolume(SoundType::Speech, data.speechVolume);
    }
}

void Options::SavePrefs(bool /*updateVariables*/) {
    // The preference store and the variables text come with the save system.
}

OptionsData Options::LoadPrefsFromID(int profileID, bool /*showLog*/, bool doSave) {
    // Nothing is stored yet, so every profile starts from the defaults.
    OptionsData data = GenerateDefaultOptionsData(profileID);
    if (doSave) {
        optionsData = data;
        SavePrefs(true);
    }
    return data;
}

OptionsData Options::GenerateDefaultOptionsData(int ID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return OptionsData(ID);
    return OptionsData(settings->defaultLanguage, settings->defaultVoiceLanguage,
                       settings->defaultShowSubtitles, settings->defaultSfxVolume,
                       settings->defaultMusicVolume, settings->defaultSpeechVolume, ID);
}

bool Options::HasRecord() {
    if (optionsData) return true;
    QVDebug::Log("Could not find Options data!");
    return false;
}

int Options::GetLanguage() {
    return optionsData ? optionsData->language : 0;
}

bool Options::AreSubtitlesOn() {
    return optionsData && optionsData->showSubtitles;
}

float Options::GetSFXVolume() {
    return optionsData ? optionsData->sfxVolume : 1.0f;
}

float Options::GetMusicVolume() {
    return optionsData ? optionsData->musicVolume : 1.0f;
}

float Options::GetSpeechVolume() {
    return optionsData ? optionsData->speechVolume : 1.0f;
}

int Options::GetVoiceLanguage() {
    if (!optionsData) return 0;
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech) return optionsData->language;
    if (!speech->translateAudio) return 0;
    return speech->separateVoiceAndTextLanguages ? optionsData->voiceLanguage
                                                 : optionsData->language;
}

std::string Options::GetLanguageName() {
    return LanguageName(GetLanguage());
}

std::string Options::GetVoiceLanguageName() {
    return LanguageName(GetVoiceLanguage());
}

void Options::SetLanguage(int i) {
    if (!HasRecord()) return;
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (languages) i = languages->GetEnabledLanguageIndex(i);
    optionsData->language = i;
    SavePrefs(true);
    EventManager::Call_OnChangeLanguage(i);
    if (languages) languages->LoadAssetBundle(GetVoiceLanguage());
}

void Options::SetVoiceLanguage(int i) {
    const SpeechManager* speech = KickStarter::speechManager();
    if (!speech || !speech->separateVoiceAndTextLanguages) {
        SetLanguage(i);
        return;
    }
    if (!HasRecord()) return;
    RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (languages) i = languages->GetEnabledLanguageIndex(i);
    optionsData->voiceLanguage = i;
    SavePrefs(true);
    EventManager::Call_OnChangeVoiceLanguage(i);
    if (languages) languages->LoadAssetBundle(i);
}

void Options::SetSubtitles(bool showSubtitles) {
    if (!HasRecord()) return;
    optionsData->showSubtitles = showSubtitles;
    SavePrefs(true);
    EventManager::Call_OnChangeSubtitles(showSubtitles);
}

void Options::SetVolume(SoundType soundType, float newVolume) {
    ApplyVolume(soundType, newVolume);
}

void Options::ApplyVolume(SoundType soundType, float newVolume) {
    if (newVolume < 0.0f) return;
    if (!HasRecord()) return;
    switch (soundType) {
        case SoundType::SFX:
            optionsData->sfxVolume = newVolume;
            break;
        case SoundType::Music:
            optionsData->musicVolume = newVolume;
            break;
        case SoundType::Speech:
            optionsData->speechVolume = newVolume;
            break;
        case SoundType::Other:
            break;
    }
    SavePrefs(true);
    EventManager::Call_OnChangeVolume(soundType, newVolume);
}

namespace {
void SetMixer(const engine::Ref<engine::Object>& group, const std::string& parameter,
              float volume) {
    auto* mixerGroup = dynamic_cast<engine::AudioMixerGroup*>(group.get());
    if (mixerGroup) QuelGame::SetMixerVolume(mixerGroup, parameter, volume);
}
}  // namespace

void Options::SetSFXVolume(float newVolume) {
    ApplyVolume(SoundType::SFX, newVolume);
    if (const SettingsManager* s = KickStarter::settingsManager()) {
        SetMixer(s->sfxMixerGroup, s->sfxAttentuationParameter, newVolume);
    }
}

void Options::SetMusicVolume(float newVolume) {
    ApplyVolume(SoundType::Music, newVolume);
    if (const SettingsManager* s = KickStarter::settingsManager()) {
        SetMixer(s->musicMixerGroup, s->musicAttentuationParameter, newVolume);
    }
}

void Options::SetSpeechVolume(float newVolume) {
    ApplyVolume(SoundType::Speech, newVolume);
    if (const SettingsManager* s = KickStarter::settingsManager()) {
        SetMixer(s->speechMixerGroup, s->speechAttentuationParameter, newVolume);
    }
}

void Options::UpdateSaveLabels(const std::vector<SaveFile>& foundSaveFiles) {
    if (!optionsData) return;
    std::string labels;
    for (const SaveFile& slot : foundSaveFiles) {
        if (!labels.empty()) labels += '|';
        labels += std::to_string(slot.saveID) + ":" + slot.GetSafeLabel();
    }
    optionsData->saveFileNames = labels;
    SavePrefs();
}

}  // namespace QV

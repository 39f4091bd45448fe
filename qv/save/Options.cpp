/*
 * Loads, stores and applies one options record per profile. A setter edits optionsData, stores it
 * through SavePrefs and then raises the matching event. Records pass as text through the options
 * file handler, which also holds the active profile ID when profiles are on. SavePrefs and
 * LoadPrefs both ask for that ID, so it must be set before either is called. LoadPrefs runs at
 * start-up, on a profile switch and when a handler is installed, and corrects the language indices
 * before it announces them. Mixer groups get their volumes separately, a frame after a scene
 * starts and from the three per-kind volume setters.
 */
#include "qv/save/Options.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gui/GUILayout.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/OptionsFileHandler_Preferences.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/RuntimeVariables.h"

namespace QV {

// Shared by the static methods, so it outlives any one component; it is emptied when the owner is
// destroyed and by the process reset below.
std::optional<OptionsData> Options::optionsData;
// Only compared with this, not dereferenced, so it is no claim of ownership over the component.
const Options* Options::owner_ = nullptr;

namespace {

// The next game reads its own profile's options.
[[maybe_unused]] const bool kClearedForNewGame =
    engine::ProcessState::AddReset([] { Options::optionsData.reset(); });

// The static is local to the function, so it is built on the first call, whatever the order in
// which other files initialise their globals. A null pointer means that no handler is installed.
std::shared_ptr<iOptionsFileHandler>& InstalledHandler() {
    static std::shared_ptr<iOptionsFileHandler> handler;
    return handler;
}

// Missing settings count as profiles being off, which sends the callers to profile 0.
bool UsesProfiles() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->useProfiles;
}

// Gives an empty name when there is no language list or the index is outside it, negative ones
// included.
std::string LanguageName(int index) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages || index < 0 || index >= static_cast<int>(languages->languages.size())) {
        return {};
    }
    return languages->languages[static_cast<size_t>(index)].name;
}

// An index at or beyond the number of languages goes back to the original language.
bool ResetInvalid(int& language, int count, const char* message) {
    // Only the upper end is tested: with 3 languages, 2 stays and 3 becomes 0, while a negative
    // index is left as it is. An empty list resets without a warning, as there is no language to
    // revert to.
    if (language < count) return false;
    if (count > 0) QVDebug::LogWarning(message);
    language = 0;
    return true;
}

// A disabled language is replaced by its enabled stand-in.
bool ReplaceDisabled(int& language, const RuntimeLanguages& languages, const char* label) {
    // Out-of-range indices are left alone here, which also keeps the lookup on the next line
    // within the list.
    if (language < 0 || language >= static_cast<int>(languages.languages.size())) return false;
    if (!languages.languages[static_cast<size_t>(language)].isDisabled) return false;
    const int replacement = languages.GetEnabledLanguageIndex(language);
    // Replacing the original language, index 0, is done without a warning.
    if (language >= 1) {
        engine::Log::Warning(std::string(label) + std::to_string(language) +
                             " is disabled. Switching to #" + std::to_string(replacement));
    }
    language = replacement;
    return true;
}

}  // namespace

// LoadPrefs must come first, since GetVoiceLanguage reads the record it fills. The language is
// announced once more at the end, after the bundle call, for listeners that depend on the bundles.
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
    // If a second component has started since, it is the owner, and destroying the earlier one
    // must not wipe the record now in use.
    if (owner_ != this) return;
    owner_ = nullptr;
    optionsData.reset();
}

// Replaces the whole active record with the one stored for the active ID, so unsaved edits in
// optionsData are lost. Without a language list the record is still loaded, but neither corrected
// nor announced.
void Options::LoadPrefs() {
    optionsData = LoadPrefsFromID(GetActiveProfileID(), true, true);
    if (!optionsData) {
        QVDebug::LogWarning("No Options Data found!");
    } else if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        // A reference into optionsData, so the corrections below land in the active record itself
        // and SavePrefs stores them.
        OptionsData& data = *optionsData;
        const SpeechManager* speech = KickStarter::speechManager();
        const bool separate = speech && speech->separateVoiceAndTextLanguages;
        const int count = static_cast<int>(languages->languages.size());
        bool changed =
            ResetInvalid(data.language, count,
                         "Language set to an invalid index - reverting to original language.");
        // The voice index is checked only when it is kept apart from the text language; otherwise
        // GetVoiceLanguage does not read it.
        if (separate) {
            changed |= ResetInvalid(
                data.voiceLanguage, count,
                "Voice language set to an invalid index - reverting to original language.");
        }
        // Runs after the range checks, so an index that was just reset to 0 is still tested for
        // being disabled. The |= operator evaluates its right side even when changed is already
        // true, so each correction is carried out.
        if (speech) {
            changed |= ReplaceDisabled(data.language, *languages, "Language #");
            if (separate)
                changed |= ReplaceDisabled(data.voiceLanguage, *languages, "Voice language #");
        }
        // Saved with false: true would overwrite the linked variables just loaded with the values
        // of the running game.
        if (changed) SavePrefs(false);
        // Announced after the corrections, so listeners receive the index that is really in use
        // and stored.
        EventManager::Call_OnChangeLanguage(data.language);
        EventManager::Call_OnChangeSubtitles(data.showSubtitles);
        EventManager::Call_OnChangeVolume(SoundType::Music, data.musicVolume);
        EventManager::Call_OnChangeVolume(SoundType::SFX, data.sfxVolume);
        EventManager::Call_OnChangeVolume(SoundType::Speech, data.speechVolume);
    }
    // The slot list belongs to the profile.
    if (SaveSystem* save = KickStarter::saveSystem()) save->GatherSaveFiles();
}

// Does nothing without a record. The target is whichever profile is active at the time of the
// call, so code that changes profile has to set the active ID first.
void Options::SavePrefs(bool updateVariables) {
    if (!optionsData) return;
    if (updateVariables) {
        GlobalVariables::DownloadAll();
        // Outside play there are no runtime variables, and the linked variables already in the
        // record are stored unchanged.
        if (KickStarter::runtimeVariables()) {
            if (const std::vector<GVar>* vars = GlobalVariables::GetAllVars()) {
                optionsData->linkedVariables =
                    SaveSystem::CreateVariablesData(*vars, true, VariableLocation::Global);
            }
        }
    }
    SavePrefsToID(GetActiveProfileID(), optionsData, true);
}

void Options::SavePrefsToID(int ID, const std::optional<OptionsData>& data, bool showLog) {
    // Binds to one of the two records without copying it. An empty argument therefore means the
    // active record, not an empty one.
    const std::optional<OptionsData>& record = data ? data : optionsData;
    if (!record) return;
    std::shared_ptr<iFileFormatHandler> format = SaveSystem::OptionsFileFormatHandler();
    const std::string text = Serializer::SerializeObject(*record, true, format.get());
    // A failed serialisation gives no text; returning here leaves the profile's earlier stored
    // record in place.
    if (text.empty()) return;
    OptionsFileHandler()->SaveOptions(ID, text, showLog);
}

// Tries the stored text first, then a rebuild from the defaults when decoding fails, then plain
// defaults when nothing is stored or the text is empty. The caller gets its own copy in each case.
std::optional<OptionsData> Options::LoadPrefsFromID(int profileID, bool showLog, bool doSave) {
    if (DoesProfileIDExist(profileID)) {
        const std::string text = OptionsFileHandler()->LoadOptions(profileID, showLog);
        if (!text.empty()) {
            engine::DecodeResult<OptionsData> read = Serializer::DeserializeOptionsData(text);
            if (read) return std::move(*read);
            QVDebug::LogWarning("Error retrieving OptionsData for profile #" +
                                std::to_string(profileID) +
                                " - rebuilding..\nException: " + read.error());
            // The rebuilt record is stored at once, whatever doSave says, so the next load does
            // not fail on the same text. The active record is not touched.
            OptionsData rebuilt = GenerateDefaultOptionsData(profileID);
            SavePrefsToID(profileID, rebuilt, false);
            return rebuilt;
        }
    }
    // Without settings there are no project defaults to build from, so the caller gets none and
    // must check for it.
    if (!KickStarter::settingsManager()) return std::nullopt;
    OptionsData fresh = GenerateDefaultOptionsData(profileID);
    // The defaults go through optionsData because SavePrefs works on the active record and stores
    // it under the active ID. Pass doSave as true only where replacing the active record is
    // intended.
    if (doSave) {
        optionsData = fresh;
        SavePrefs(true);
    }
    return fresh;
}

// Profile 0 holds the defaults; the active record in memory stays as it is, even when profile 0 is
// the active one.
void Options::SaveDefaultPrefs(const OptionsData& defaultOptionsData) {
    SavePrefsToID(0, defaultOptionsData, true);
}

// With doSave false, a missing profile 0 yields generated defaults without storing them or
// replacing the active record.
std::optional<OptionsData> Options::LoadDefaultPrefs() {
    return LoadPrefsFromID(0, false, false);
}

// Goes through the general deletion, so deleting profile 0 while it is active also picks and loads
// a new active profile.
void Options::DeleteDefaultProfile() {
    DeleteProfilePrefs(0);
}

// Without settings the record keeps whatever its own constructor gives it, apart from the ID.
OptionsData Options::GenerateDefaultOptionsData(int ID) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return OptionsData(ID);
    return OptionsData(settings->defaultLanguage, settings->defaultVoiceLanguage,
                       settings->defaultShowSubtitles, settings->defaultSfxVolume,
                       settings->defaultMusicVolume, settings->defaultSpeechVolume, ID);
}

// ---- Handlers and profiles ----

std::shared_ptr<iOptionsFileHandler> Options::OptionsFileHandler() {
    // Built once and shared, so each call without an installed handler returns the same object.
    static const auto fallback = std::make_shared<OptionsFileHandler_Preferences>();
    return InstalledHandler() ? InstalledHandler() : fallback;
}

// Passing null removes the installed handler and brings the preference store back. The reload is
// needed because the record in memory came from the previous store.
void Options::OptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler) {
    InstalledHandler() = std::move(handler);
    LoadPrefs();
}

// With profiles off, the handler's own active profile is ignored and 0 is used.
int Options::GetActiveProfileID() {
    return UsesProfiles() ? OptionsFileHandler()->GetActiveProfile() : 0;
}

// Changes only the ID held by the handler. optionsData still holds the previous profile's record
// until the caller loads or replaces it.
void Options::SetActiveProfileID(int profileID) {
    OptionsFileHandler()->SetActiveProfile(profileID);
}

// With profiles off, each ID is answered for profile 0, the one record then in use.
bool Options::DoesProfileIDExist(int profileID) {
    return OptionsFileHandler()->DoesProfileExist(UsesProfiles() ? profileID : 0);
}

// Counts existing profiles in ID order until the position is reached. With profiles 0, 2 and 5 and
// 2 active, index 1 gives 2; with includeActive false, 2 is skipped and index 1 gives 5. Index 3
// gives -1.
int Options::ProfileIndexToID(int index, bool includeActive) const {
    if (index < 0) return 0;
    const int active = GetActiveProfileID();
    int position = -1;
    for (int ID = 0; ID < maxProfiles; ++ID) {
        if (!DoesProfileIDExist(ID) || (!includeActive && ID == active)) continue;
        if (++position == index) return ID;
    }
    return -1;
}

bool Options::DoesProfileExist(int index, bool includeActive) const {
    // Rejected here because ProfileIndexToID turns a negative index into 0, which may well exist.
    if (index < 0) return false;
    const int ID = ProfileIndexToID(index, includeActive);
    return ID >= 0 && DoesProfileIDExist(ID);
}

// Walks the positions and stops at the first -1, which marks the end of the list. The label is
// compared with the name after its tokens are converted, and each step reads a stored record, so
// this is not for use every frame.
bool Options::DoesProfileExist(const std::string& label) const {
    if (label.empty() || !UsesProfiles()) return false;
    for (int index = 0; index < maxProfiles; ++index) {
        const int ID = ProfileIndexToID(index, true);
        if (ID < 0) break;
        if (GetProfileIDName(ID) == label) return true;
    }
    return false;
}

int Options::GetNumProfiles() const {
    if (!UsesProfiles()) return 1;
    int count = 0;
    for (int ID = 0; ID < maxProfiles; ++ID) count += DoesProfileIDExist(ID) ? 1 : 0;
    // At least 1 is reported even before anything has been stored, as there is always an active
    // profile.
    return std::max(count, 1);
}

int Options::FindFirstEmptyProfileID() const {
    for (int ID = 0; ID < maxProfiles; ++ID) {
        if (!DoesProfileIDExist(ID)) return ID;
    }
    // Every ID in use: handing out 0 again would take over profile 0 and its saves.
    return -1;
}

// Menus are recalculated after the slots are gathered, so they are worked out from the new
// profile's slot list.
void Options::RefreshForProfile(bool gatherSlots) {
    if (gatherSlots) {
        if (SaveSystem* save = KickStarter::saveSystem()) save->GatherSaveFiles();
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RecalculateAll();
}

int Options::CreateProfile(const std::string& label) {
    const int ID = FindFirstEmptyProfileID();
    if (ID < 0) {
        QVDebug::LogWarning("Cannot create a new profile, as all " + std::to_string(maxProfiles) +
                            " profile IDs are in use.");
        return -1;
    }
    // The new record copies the active choices but carries the new ID; without an active record it
    // starts from the defaults.
    OptionsData record = optionsData ? OptionsData(*optionsData, ID)
                                     : OptionsData(GenerateDefaultOptionsData(ID), ID);
    if (!label.empty()) record.label = label;
    // The record and then the active ID are replaced before saving. Saving before the ID changes
    // would write the copy over the profile that was active until now.
    optionsData = record;
    SetActiveProfileID(ID);
    SavePrefs(true);
    RefreshForProfile(true);
    return ID;
}

// A missing ID is refused before anything changes, so a failed switch leaves the active profile
// and its record as they were.
bool Options::SwitchProfileID(int profileID) {
    if (!DoesProfileIDExist(profileID)) {
        QVDebug::LogWarning("Cannot switch to profile ID " + std::to_string(profileID) +
                            ", as it has not been created.");
        return false;
    }
    // The ID comes first because LoadPrefs reads the record of whichever profile is active.
    SetActiveProfileID(profileID);
    LoadPrefs();
    QVDebug::Log("Switched to profile " + std::to_string(profileID) + ": '" +
                 (optionsData ? optionsData->label : std::string()) + "'");
    RefreshForProfile(true);
    if (RuntimeVariables* variables = KickStarter::runtimeVariables())
        variables->AssignOptionsLinkedVariables();
    // Raised last, when the record, slots, menus and linked variables have been dealt with, so
    // listeners see the new profile's state.
    EventManager::Call_OnSwitchProfile(profileID);
    return true;
}

// A negative index resolves to profile 0, so it can succeed; an index past the end gives -1 and
// fails with a log line.
bool Options::SwitchProfile(int index, bool includeActive) {
    if (!UsesProfiles()) return false;
    const int ID = ProfileIndexToID(index, includeActive);
    if (ID >= 0 && DoesProfileIDExist(ID)) return SwitchProfileID(ID);
    QVDebug::Log("Profile switch failed - " + std::to_string(index) + " doesn't exist");
    return false;
}

void Options::RenameProfile(const std::string& newProfileLabel, int profileIndex,
                            bool includeActive) {
    if (!UsesProfiles() || newProfileLabel.empty()) return;
    // Only -2 is special here. Other negative indices resolve to 0, so index -1 renames profile 0,
    // while an ID of -1 comes from an index past the end of the list.
    const int ID =
        profileIndex == -2 ? GetActiveProfileID() : ProfileIndexToID(profileIndex, includeActive);
    if (ID == -1) {
        QVDebug::LogWarning("Invalid profile index: " + std::to_string(profileIndex) +
                            " - nothing to delete!");
        return;
    }
    RenameProfileID(newProfileLabel, ID);
}

void Options::RenameProfileID(const std::string& newProfileLabel, int profileID) {
    if (!UsesProfiles() || newProfileLabel.empty()) return;
    if (!DoesProfileIDExist(profileID)) {
        QVDebug::LogWarning("Cannot rename profile " + std::to_string(profileID) +
                            " as it does not exist!");
        return;
    }
    // The active profile is renamed in memory and then saved, which keeps optionsData and the
    // store alike. Any other profile is read, changed and written back under its own ID.
    if (profileID == GetActiveProfileID()) {
        if (!HasRecord()) return;
        optionsData->label = newProfileLabel;
        SavePrefs(true);
    } else if (std::optional<OptionsData> other = LoadPrefsFromID(profileID, false, true)) {
        other->label = newProfileLabel;
        SavePrefsToID(profileID, other, true);
    }
    // A new label does not affect the save slots, so only the menus are refreshed.
    RefreshForProfile(false);
}

// Index -1, or profiles being off, gives the active record's label as stored, without token
// conversion; other indices go through GetProfileIDName, which converts tokens.
std::string Options::GetProfileName(int index, bool includeActive) const {
    if (index == -1 || !UsesProfiles()) {
        if (!optionsData) LoadPrefs();
        return optionsData ? optionsData->label : std::string();
    }
    return GetProfileIDName(ProfileIndexToID(index, includeActive));
}

std::string Options::GetProfileIDName(int profileID) const {
    std::string label;
    if (UsesProfiles()) {
        if (DoesProfileIDExist(profileID)) {
            // With doSave false, looking up a name cannot replace the active record.
            if (std::optional<OptionsData> record = LoadPrefsFromID(profileID, false, false))
                label = record->label;
        }
    } else if (optionsData) {
        label = optionsData->label;
    }
    return QuelGame::ConvertTokens(label);
}

void Options::DeleteProfilePrefs(int profileID) {
    // Asked before the deletion, so the answer does not depend on what the handler reports once
    // the record is gone.
    const bool wasActive = profileID == GetActiveProfileID();
    OptionsFileHandler()->DeleteOptions(profileID);
    if (!wasActive) return;
    // Stays 0 when the loop finds nothing. With profiles 0, 2 and 5, deleting the active 0 leads
    // to 2, and deleting the active 5 leads to 0.
    int next = 0;
    for (int ID = 0; ID < maxProfiles; ++ID) {
        if (DoesProfileIDExist(ID)) {
            next = ID;
            break;
        }
    }
    // The lowest that is left becomes active; with none left, profile 0 starts afresh.
    if (DoesProfileIDExist(next)) {
        // Switching needs the component; without one, the ID is set and the record loaded below,
        // with no menu refresh or switch event.
        if (Options* options = KickStarter::options()) {
            options->SwitchProfileID(next);
            return;
        }
    }
    SetActiveProfileID(next);
    // With no profile left, nothing is stored under 0, so this load generates the defaults and
    // stores them there.
    LoadPrefs();
}

// Unpacks the linked variables of the stored record against the global variable list and picks one
// by ID. None is returned when the profile, the settings, the list, the unpacked set or the
// variable is missing.
std::optional<GVar> Options::GetProfileVariable(int profileID, int variableID) {
    if (!DoesProfileIDExist(profileID)) return std::nullopt;
    std::optional<OptionsData> record = LoadPrefsFromID(profileID, false, false);
    std::vector<GVar>* globals = GlobalVariables::GetAllVars();
    if (!record || !globals) return std::nullopt;
    std::optional<std::vector<GVar>> vars =
        SaveSystem::UnloadVariablesData(record->linkedVariables, false, globals, true);
    if (!vars) return std::nullopt;
    for (GVar& var : *vars) {
        if (var.id == variableID) return std::move(var);
    }
    return std::nullopt;
}

void Options::OnInitialiseScene() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups)
        StartRoutine(SetMixerVolumesNextFrame());
}

engine::Routine Options::SetMixerVolumesNextFrame() {
    co_await engine::WaitForNextFrame{};
    // Checked after the wait, since the record may have been dropped during that frame.
    if (!optionsData) LoadPrefs();
    ApplyMixerVolumes();
}

// Guard for the setters, which dereference optionsData right after it; the getters fall back to
// fixed values without logging.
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

// With text language 2 and voice language 3, the result is 3 when the two are kept apart and 2
// when not. With audio translation off it is 0 in both cases, and without a speech manager it is
// the text language.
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
    // Swapped before storing, so the record, the event and the bundles all work from the same
    // enabled index.
    if (languages) i = languages->GetEnabledLanguageIndex(i);
    optionsData->language = i;
    SavePrefs(true);
    EventManager::Call_OnChangeLanguage(i);
    // Asks GetVoiceLanguage instead of passing i, because the voice may be kept apart from the
    // text or not translated at all.
    if (languages) languages->LoadAssetBundle(GetVoiceLanguage());
}

void Options::SetVoiceLanguage(int i) {
    const SpeechManager* speech = KickStarter::speechManager();
    // When the two languages are not kept apart, setting the voice changes the text language as
    // well, with its event and bundles.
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

// Records and announces the volume without setting a mixer group; the three per-kind setters do
// both.
void Options::SetVolume(SoundType soundType, float newVolume) {
    ApplyVolume(soundType, newVolume);
}

void Options::ApplyVolume(SoundType soundType, float newVolume) {
    // A negative volume is ignored, so it is neither stored nor announced. There is no upper limit
    // here.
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
        // This kind has no field in the record, but its change is still announced to listeners
        // below.
        case SoundType::Other:
            break;
    }
    SavePrefs(true);
    EventManager::Call_OnChangeVolume(soundType, newVolume);
}

namespace {

// The settings' mixer group of a kind, given the volume on its exposed parameter.
void SetMixer(SoundType soundType, float volume) {
    const SettingsManager* s = KickStarter::settingsManager();
    if (!s || volume < 0.0f) return;
    // Each case below either fills both pointers or returns, and the code after the switch
    // dereferences them unchecked. A new kind must do one or the other.
    const engine::Ref<engine::Object>* group = nullptr;
    const std::string* parameter = nullptr;
    switch (soundType) {
        case SoundType::SFX:
            group = &s->sfxMixerGroup;
            parameter = &s->sfxAttentuationParameter;
            break;
        case SoundType::Music:
            group = &s->musicMixerGroup;
            parameter = &s->musicAttentuationParameter;
            break;
        case SoundType::Speech:
            group = &s->speechMixerGroup;
            parameter = &s->speechAttentuationParameter;
            break;
        case SoundType::Other:
            return;
    }
    // The settings hold the group as a plain object reference; if it is empty or of another type,
    // the cast gives null and nothing is set.
    if (auto* mixerGroup = dynamic_cast<engine::AudioMixerGroup*>(group->get()))
        QuelGame::SetMixerVolume(mixerGroup, *parameter, volume);
}

}  // namespace

// Brings the groups in line with the stored volumes in one go, without saving or raising events.
void Options::ApplyMixerVolumes() {
    if (!optionsData) return;
    SetMixer(SoundType::Music, optionsData->musicVolume);
    SetMixer(SoundType::SFX, optionsData->sfxVolume);
    SetMixer(SoundType::Speech, optionsData->speechVolume);
}

// Stores and announces the volume first, then sets the mixer group. Both steps ignore a negative
// volume, so the two stay in agreement.
void Options::SetSFXVolume(float newVolume) {
    ApplyVolume(SoundType::SFX, newVolume);
    SetMixer(SoundType::SFX, newVolume);
}

void Options::SetMusicVolume(float newVolume) {
    ApplyVolume(SoundType::Music, newVolume);
    SetMixer(SoundType::Music, newVolume);
}

void Options::SetSpeechVolume(float newVolume) {
    ApplyVolume(SoundType::Speech, newVolume);
    SetMixer(SoundType::Speech, newVolume);
}

// Joins the slots as ID:label pairs divided by bars: slots 0 "Dawn" and 3 "Cave" become
// "0:Dawn|3:Cave". An empty list clears the stored labels.
void Options::UpdateSaveLabels(const std::vector<SaveFile>& foundSaveFiles) {
    if (!optionsData) return;
    std::string labels;
    for (const SaveFile& slot : foundSaveFiles) {
        if (!labels.empty()) labels += '|';
        labels += std::to_string(slot.saveID) + ":" + slot.GetSafeLabel();
    }
    optionsData->saveFileNames = labels;
    // Saved without updating the linked variables, so refreshing the slot labels does not store
    // the running game's variable values.
    SavePrefs();
}

void Options::DrawStatus() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || !settings->useProfiles) return;
    engine::GUILayout::Label("Current profile ID: " + std::to_string(GetActiveProfileID()));
}

}  // namespace QV

#pragma once
// The player's choices (text and voice language, subtitles, volumes, the option-linked
// variables and the bookkeeping of the save slots), kept on the persistent engine object. Each
// profile has its own record in the options store; the active profile's record is held
// class-wide in optionsData, and every change to it is stored at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "qv/save/records/OptionsData.h"
#include "qv/speech/SoundType.h"

namespace QV {

class GVar;
class SaveFile;
class iOptionsFileHandler;

class Options : public engine::Behaviour {
public:
    // Profile IDs run from 0 to maxProfiles - 1, and lists of profiles walk them in order.
    static constexpr int maxProfiles = 50;

    // The active profile's record; none before the persistent engine has started.
    static std::optional<OptionsData> optionsData;

    // Where the profiles are stored: the installed handler, else the preference store.
    // Installing one reloads the options from it.
    static std::shared_ptr<iOptionsFileHandler> OptionsFileHandler();
    static void OptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler);

    // Loads the active record, loads the voice language's bundles and announces the language.
    void OnInitPersistentEngine();
    void OnDestroy() override;
    // Called by the scene start process: with mixer-group volume control, the groups take the
    // record's volumes a frame later.
    void OnInitialiseScene();

    // ---- Stored records ----
    // Loads the active profile's record into optionsData and corrects its language indices.
    static void LoadPrefs();
    // Stores the active record; in play with updateVariables, the option-linked global
    // variables are written into it first.
    static void SavePrefs(bool updateVariables = false);
    // Stores a record (the active one when none is given) under a profile ID.
    static void SavePrefsToID(int ID, const std::optional<OptionsData>& data = std::nullopt,
                              bool showLog = false);
    // A profile's stored record; one that cannot be read is rebuilt from the defaults. A
    // profile with nothing stored gets the defaults (and, with doSave, they become the active
    // record and are stored). None only without settings.
    static std::optional<OptionsData> LoadPrefsFromID(int profileID, bool showLog, bool doSave);
    static void SaveDefaultPrefs(const OptionsData& defaultOptionsData);
    static std::optional<OptionsData> LoadDefaultPrefs();
    static void DeleteDefaultProfile();
    static OptionsData GenerateDefaultOptionsData(int ID);

    // ---- Profiles ----
    static int GetActiveProfileID();
    static void SetActiveProfileID(int profileID);
    static bool DoesProfileIDExist(int profileID);
    // The ID at a position among the existing profiles (the active one skipped unless
    // includeActive); -1 past the end, 0 for a negative index.
    int ProfileIndexToID(int index, bool includeActive = true) const;
    bool DoesProfileExist(int index, bool includeActive) const;
    bool DoesProfileExist(const std::string& label) const;
    int GetNumProfiles() const;
    // The lowest free ID; -1 when every ID is in use.
    int FindFirstEmptyProfileID() const;
    // A new profile with the active one's choices, made active; -1 when every ID is in use.
    int CreateProfile(const std::string& label = "");
    bool SwitchProfile(int index, bool includeActive);
    bool SwitchProfileID(int profileID);
    // Index -2 means the active profile.
    void RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive);
    void RenameProfileID(const std::string& newProfileLabel, int profileID);
    std::string GetProfileName(int index = -1, bool includeActive = true) const;
    std::string GetProfileIDName(int profileID) const;
    // Removes a profile's record; deleting the active one switches to the lowest that is left.
    static void DeleteProfilePrefs(int profileID);
    // A global variable as another profile has it stored, without switching to it.
    static std::optional<GVar> GetProfileVariable(int profileID, int variableID);

    // Rebuilds the stored slot labels from these slots and stores the record.
    static void UpdateSaveLabels(const std::vector<SaveFile>& foundSaveFiles);

    // ---- The active record's values: 0, false and a volume of 1 without one ----
    static int GetLanguage();
    static bool AreSubtitlesOn();
    static float GetSFXVolume();
    static float GetMusicVolume();
    static float GetSpeechVolume();
    // The voice language in use: the text language unless the speech settings keep the two
    // apart; 0 when voices are not translated.
    static int GetVoiceLanguage();
    static std::string GetLanguageName();
    static std::string GetVoiceLanguageName();

    static void SetLanguage(int i);
    static void SetVoiceLanguage(int i);
    static void SetSubtitles(bool showSubtitles);
    void SetVolume(SoundType soundType, float newVolume);
    static void SetSFXVolume(float newVolume);
    static void SetMusicVolume(float newVolume);
    static void SetSpeechVolume(float newVolume);

    // The debug window's lines: with profiles, the active profile's ID.
    void DrawStatus();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // The component whose start-up made the record.
    static const Options* owner_;
    static bool HasRecord();
    static void ApplyVolume(SoundType soundType, float newVolume);
    static void ApplyMixerVolumes();
    // Re-gathers the slots and recalculates the menus after a change of profile.
    static void RefreshForProfile(bool gatherSlots);
    engine::Routine SetMixerVolumesNextFrame();
};

}  // namespace QV

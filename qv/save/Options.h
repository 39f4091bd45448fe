#pragma once
// The player's choices (text and voice language, subtitles, volumes), kept on the persistent
// engine object. The active profile's record is held class-wide in optionsData; every
// setter changes it and raises its event. Writing the record to the preference store is not
// done yet: each run starts from the settings' defaults.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "qv/save/OptionsData.h"
#include "qv/speech/SoundType.h"

namespace QV {

class SaveFile;

class Options : public engine::Behaviour {
public:
    // The active profile's record; none before the persistent engine has started.
    static std::optional<OptionsData> optionsData;

    // Loads the active record, loads the voice language's bundles and announces the language.
    void OnInitPersistentEngine();
    void OnDestroy() override;

    // Loads the active profile's record into optionsData and corrects its language indices.
    static void LoadPrefs();
    // Stores the active profile's record (the store comes with saving; nothing is written yet).
    static void SavePrefs(bool updateVariables = false);
    static OptionsData LoadPrefsFromID(int profileID, bool showLog, bool doSave);
    static OptionsData GenerateDefaultOptionsData(int ID);
    static int GetActiveProfileID() { return 0; }
    // Rebuilds the stored slot labels from these slots and stores the record.
    static void UpdateSaveLabels(const std::vector<SaveFile>& foundSaveFiles);
    // Called by the scene start process.
    void OnInitialiseScene() {}

    // The active record's values while one exists; 0, false and a volume of 1 otherwise.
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

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // The component whose start-up made the record.
    static const Options* owner_;
    static bool HasRecord();
    static void ApplyVolume(SoundType soundType, float newVolume);
};

}  // namespace QV

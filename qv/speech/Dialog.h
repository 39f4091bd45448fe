#pragma once
// The scene's speech hub: every line starts, is driven and ends here. It keeps the live lines
// (at most one per speaker), runs their input in the frame update and their display late in
// the frame, removes ended lines, logs each line, hands it to the subtitle menus, and gives
// the narrator's voice source and the text-scroll sound.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/speech/LipSyncShape.h"
#include "qv/speech/SoundType.h"
#include "qv/speech/SpeechMenuFilters.h"
#include "qv/speech/SpeechSettingsTypes.h"

namespace engine {
class AudioClip;
class AudioSource;
class TextAsset;
}  // namespace engine

namespace QV {

class Char;
class Menu;
class Sound;
class Speech;

class Dialog : public engine::Behaviour {
public:
    // The live lines in the order they started.
    std::vector<std::unique_ptr<Speech>> speechList;
    engine::Ref<Sound> narratorSound;
    // The pause after a dialogue option is chosen before conversation input is read again.
    float conversationDelay = 0.3f;
    std::vector<std::string> richTextTags = DefaultRichTextTags();
    engine::Ref<engine::AudioSource> defaultAudioSource;
    engine::Ref<engine::AudioSource> narratorAudioSource;
    // The keys of custom speech tokens ("[key:value]").
    std::vector<std::string> speechEventTokenKeys;

    static const std::vector<std::string>& DefaultRichTextTags();

    Dialog();
    ~Dialog() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The speech step of the frame: skip input of the live lines, the end-conversation key.
    void _Update();
    // Late in the frame: the display of the live lines; one ended line goes per frame.
    void _LateUpdate();

    // Starts a line; none when it was refused (a play-once line spoken already).
    Speech* StartDialog(Char* _speaker, const std::string& _text, bool isBackground = false,
                        int lineID = -1, bool noAnimation = false, bool preventSkipping = false,
                        engine::AudioClip* audioOverride = nullptr,
                        engine::TextAsset* lipsyncOverride = nullptr);
    // Speaks a line of the text database in the original language.
    Speech* StartDialog(Char* _speaker, int lineID, bool isBackground = false,
                        bool noAnimation = false);

    void KillDialog(bool stopCharacter, bool forceMenusOff,
                    SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All,
                    SpeechMenuType speechMenuType = SpeechMenuType::All,
                    const std::string& limitToCharacters = "");
    void KillDialog(Speech* speech);
    void EndSpeechByCharacter(Char* character);
    void OnInitialiseScene();
    // Silences the background voices of speakers other than this line's.
    void EndBackgroundSpeechAudio(Speech* speech);

    Speech* GetLatestSpeech(const Menu* menu = nullptr) const;
    Speech* GetLiveSpeechWithID(int lineID) const;
    bool LineIsPlaying(int lineID) const;
    bool CharacterIsSpeaking(const Char* _char) const;
    bool NarrationIsPlaying() const;
    std::string GetSpeaker(int languageNumber) const;
    Char* GetSpeakingCharacter() const;
    bool FoundAudio() const;
    bool IsAnySpeechPlaying(bool ignoreBackgroundSpeech = false) const;
    // A voiced line plays and speech can be heard (for ducking).
    bool AudioIsPlaying() const;

    engine::AudioSource* GetNarratorAudioSource();
    virtual void PlayScrollAudio(Char* _speaker);
    // The mouth-shape timeline of a line: the rest shape now, then the shapes read from its
    // text or phoneme file by the mode, in time order.
    virtual std::vector<LipSyncShape> GenerateLipSyncShapes(LipSyncMode _lipSyncMode, int lineID,
                                                            Char* _speaker,
                                                            const std::string& language,
                                                            const std::string& _message,
                                                            engine::TextAsset* lipsyncOverride,
                                                            engine::AudioClip* audioClip);
    void OnChangeVolume(SoundType soundType, float newVolume);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(narratorSound);
        QV_FIELD(conversationDelay);
        QV_FIELD(richTextTags);
        QV_FIELD(speechEventTokenKeys);
    }

private:
    Speech* StartLine(Char* _speaker, const std::string& _text, bool isBackground, int lineID,
                      bool noAnimation, bool preventSkipping, engine::AudioClip* audioOverride,
                      engine::TextAsset* lipsyncOverride);
    void EndSpeech(size_t i, bool stopCharacter);
    int IndexOf(const Speech* speech) const;

    // Removed lines live on until the next late update, so that a line ending inside its own
    // update, or a caller holding it this frame, never meets a freed line.
    std::vector<std::unique_ptr<Speech>> retired_;
    engine::ScopedConnection turnOffConnection_;
    engine::ScopedConnection changeVolumeConnection_;
};

}  // namespace QV

/*
 * Holds the authored value for one option and the choice of option it belongs to. One integer and
 * one float serve all the methods, so the meaning of a stored value depends on the selected
 * method.
 */
#pragma once
// Sets one option: the language, subtitles, or a volume.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

enum class OptionSetMethod {
    Language = 0,
    Subtitles = 1,
    SFXVolume = 2,
    SpeechVolume = 3,
    MusicVolume = 4
};
// A new method needs an entry here and a case in both AssignValues and Run, where it would
// otherwise be read as a volume and set nothing.
QV_ENUM_TABLE(OptionSetMethod, {OptionSetMethod::Language, "Language"},
              {OptionSetMethod::Subtitles, "Subtitles"}, {OptionSetMethod::SFXVolume, "SFXVolume"},
              {OptionSetMethod::SpeechVolume, "SpeechVolume"},
              {OptionSetMethod::MusicVolume, "MusicVolume"})

enum class SplitLanguageType { TextAndVoice = 0, TextOnly = 1, VoiceOnly = 2 };
QV_ENUM_TABLE(SplitLanguageType, {SplitLanguageType::TextAndVoice, "TextAndVoice"},
              {SplitLanguageType::TextOnly, "TextOnly"},
              {SplitLanguageType::VoiceOnly, "VoiceOnly"})

class ActionOptionSet : public Action {
public:
    OptionSetMethod method = OptionSetMethod::Language;
    // A position in the speech manager's language list, or for subtitles 1 for on and anything
    // else for off.
    int index = 0;
    int indexParameterID = -1;
    // Shared by the sound effect, speech and music methods, and handed to the setter without being
    // clamped here.
    float volume = 0.0f;
    int volumeParameterID = -1;
    // Takes effect only when the speech manager separates voice and text languages; otherwise Run
    // ignores it.
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;

    ActionCategory Category() const override { return ActionCategory::Save; }
    std::string Title() const override { return "Set Option"; }
    std::string Description() const override {
        return "Set an Options variable to a specific value";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(method);
        QV_FIELD(index);
        QV_FIELD(indexParameterID);
        QV_FIELD(volume);
        QV_FIELD(volumeParameterID);
        QV_FIELD(splitLanguageType);
    }

private:
    void SetLanguage() const;
};

}  // namespace QV

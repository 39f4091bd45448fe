/*
 * Writes a single option through the static setters of Options and ends at once. The chosen method
 * decides both which parameter AssignValues reads and which setter Run calls, so the two switches
 * have to agree on whether index or volume carries the value.
 */
#include "qv/actions/save/ActionOptionSet.h"

#include "qv/core/KickStarter.h"
#include "qv/save/Options.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

void ActionOptionSet::AssignValues(std::vector<ActionParameter>* parameters) {
    switch (method) {
        case OptionSetMethod::Language:
            index = AssignInteger(parameters, indexParameterID, index);
            break;
        case OptionSetMethod::Subtitles:
            // Subtitles keep their on/off state in index, where only 1 means on; the result is
            // stored back as 1 or 0.
            index = AssignBoolean(parameters, indexParameterID, index == 1) ? 1 : 0;
            break;
        default:
            volume = AssignFloat(parameters, volumeParameterID, volume);
            break;
    }
}

void ActionOptionSet::SetLanguage() const {
    const SpeechManager* speech = KickStarter::speechManager();
    // The null test comes before the size is read. With three languages, indices 0 to 2 pass,
    // while -1 and 3 warn and leave the options unchanged.
    if (index < 0 || !speech || index >= static_cast<int>(speech->languages.size())) {
        LogWarning("Could not set language to index: " + std::to_string(index) +
                   " - does this language exist?");
        return;
    }
    if (!speech->separateVoiceAndTextLanguages) {
        Options::SetLanguage(index);
        return;
    }
    // Each test excludes the opposite single choice, so TextAndVoice passes both and sets both
    // languages.
    if (splitLanguageType != SplitLanguageType::VoiceOnly) Options::SetLanguage(index);
    if (splitLanguageType != SplitLanguageType::TextOnly) Options::SetVoiceLanguage(index);
}

float ActionOptionSet::Run() {
    switch (method) {
        case OptionSetMethod::Language:
            SetLanguage();
            break;
        case OptionSetMethod::Subtitles:
            Options::SetSubtitles(index == 1);
            break;
        case OptionSetMethod::SFXVolume:
            Options::SetSFXVolume(volume);
            break;
        case OptionSetMethod::SpeechVolume:
            Options::SetSpeechVolume(volume);
            break;
        case OptionSetMethod::MusicVolume:
            Options::SetMusicVolume(volume);
            break;
    }
    return 0.0f;
}

}  // namespace QV

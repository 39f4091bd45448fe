#include "qv/speech/SpeechLine.h"

namespace QV {

const std::array<std::string_view, 27> SpeechLine::badChars = {
    "/", "`", "'", "!", "@", "£", "$", "%", "^", "&", "*", "(", ")", "{",
    "}", ":", ";", ".", "|", "<", ",", ">", "?", "#", "-", "=", "+"};

SpeechLine::SpeechLine(const SpeechLine& speechLine, int voiceLanguage) : SpeechLine(speechLine) {
    CopyVoiceSlots(speechLine, voiceLanguage);
}

namespace {
// Only slot `keep` of the list survives; the list keeps its length.
template <class T>
std::vector<T> KeepOneSlot(const std::vector<T>& slots, int keep) {
    std::vector<T> out(slots.size());
    if (keep >= 0 && keep < static_cast<int>(slots.size())) {
        out[static_cast<size_t>(keep)] = slots[static_cast<size_t>(keep)];
    }
    return out;
}
}  // namespace

void SpeechLine::CopyVoiceSlots(const SpeechLine& authored, int voiceLanguage) {
    customTranslationAudioClips =
        KeepOneSlot(authored.customTranslationAudioClips, voiceLanguage - 1);
    customTranslationLipsyncFiles =
        KeepOneSlot(authored.customTranslationLipsyncFiles, voiceLanguage - 1);
}

std::string SpeechLine::ReplaceBadChars(std::string text) {
    auto replaceAll = [&text](std::string_view bad) {
        for (size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1)) {
            text.replace(at, bad.size(), "_");
        }
    };
    for (std::string_view bad : badChars) replaceAll(bad);
    replaceAll("\"");
    return text;
}

}  // namespace QV

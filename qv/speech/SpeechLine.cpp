/*
 * Reduces a line's per-language voice slots to a single language and turns text into a form usable
 * in generated file names.
 */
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
    // Dropped slots stay as default-made entries, so index language - 1 still fits the list.
    std::vector<T> out(slots.size());
    if (keep >= 0 && keep < static_cast<int>(slots.size())) {
        out[static_cast<size_t>(keep)] = slots[static_cast<size_t>(keep)];
    }
    return out;
}
}  // namespace

void SpeechLine::CopyVoiceSlots(const SpeechLine& authored, int voiceLanguage) {
    // Language 2 keeps slot 1. Language 0 gives -1, which matches no slot, so all of them end up
    // empty.
    customTranslationAudioClips =
        KeepOneSlot(authored.customTranslationAudioClips, voiceLanguage - 1);
    customTranslationLipsyncFiles =
        KeepOneSlot(authored.customTranslationLipsyncFiles, voiceLanguage - 1);
}

std::string SpeechLine::ReplaceBadChars(std::string text) {
    std::string out;
    out.reserve(text.size());
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t bad = rest.front() == '"' ? 1 : 0;
        for (std::string_view c : badChars) {
            // Whole entries are compared because "£" takes two bytes in UTF-8; both are removed
            // together and give one "_". Spaces are kept: "Dr. Lee" becomes "Dr_ Lee".
            if (bad == 0 && rest.starts_with(c)) bad = c.size();
        }
        if (bad > 0) {
            out += '_';
            rest.remove_prefix(bad);
        } else {
            out += rest.front();
            rest.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace QV

/*
 * Play and Stop both end in WarnMissingDefine, which logs one warning with the speaker attached;
 * the event name and the audio clip are left unread.
 */
#include "qv/speech/FacialAnimationIntegration.h"

#include "qv/characters/Char.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {
void WarnMissingDefine(Char* speaker) {
    QVDebug::LogWarning(
        "The facial animation kit cannot be used: its preprocessor define must be declared in "
        "the build settings.",
        speaker);
}
}  // namespace

void FacialAnimationIntegration::Play(Char* speaker, const std::string& /*eventName*/,
                                      engine::AudioClip* /*audioClip*/) {
    WarnMissingDefine(speaker);
}

void FacialAnimationIntegration::Stop(Char* speaker) {
    WarnMissingDefine(speaker);
}

}  // namespace QV

/*
 * Answers a request to play a line with a logged error and no audio source, so a caller has to
 * cope with null.
 */
#include "qv/speech/LipSyncKitIntegration.h"

#include "qv/characters/Char.h"
#include "qv/core/QVDebug.h"

namespace QV {

engine::AudioSource* LipSyncKitIntegration::Play(Char* speaker, int /*lineID*/,
                                                 const std::string& /*language*/) {
    if (!speaker) return nullptr;
    QVDebug::LogError(
        "The lip-sync kit cannot be used: its preprocessor define must be declared in the build "
        "settings.",
        speaker);
    return nullptr;
}

}  // namespace QV

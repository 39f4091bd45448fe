/*
 * Answers both play and stop requests with the same logged warning; the character is left
 * untouched, so the message is the only effect.
 */
#include "qv/characters/animation/SpriteAtlasIntegration.h"

#include "qv/core/QVDebug.h"

namespace QV {

namespace {

void WarnMissing() {
    QVDebug::LogWarning(
        "The sprite-atlas animation package's scripting define symbol must be declared in the "
        "build settings to use it.");
}

}  // namespace

void SpriteAtlasIntegration::PlayAnimation(Char*, const std::string&, int) {
    WarnMissing();
}

void SpriteAtlasIntegration::StopAnimation(Char*) {
    WarnMissing();
}

}  // namespace QV

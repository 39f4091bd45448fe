/*
 * Enters the speech module's types in the engine's TypeRegistry, pairing each with a name string,
 * once per run of the program.
 */
#include "qv/speech/SpeechTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/DialogueOption.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/AutoLipSync.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/LipSyncTexture.h"
#include "qv/speech/Music.h"
#include "qv/speech/MusicCrossfade.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/speech/Soundtrack.h"
#include "qv/speech/SpeechPlayableClip.h"
#include "qv/speech/SpeechTrack.h"

namespace QV {

void RegisterSpeechTypes() {
    // The flag outlives the call, so a second call registers nothing twice. It is set before the
    // first Register, so a call made from within registration would return at once too.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The name is a literal, not derived from the type: renaming a class leaves its registered
    // name as it was until the string changes too.
    engine::TypeRegistry::Register<Dialog>("Dialog");
    engine::TypeRegistry::Register<RuntimeLanguages>("RuntimeLanguages");
    engine::TypeRegistry::Register<Sound>("Sound");
    engine::TypeRegistry::Register<LipSyncTexture>("LipSyncTexture");
    engine::TypeRegistry::Register<Soundtrack>("Soundtrack");
    engine::TypeRegistry::Register<Music>("Music");
    engine::TypeRegistry::Register<Ambience>("Ambience");
    engine::TypeRegistry::Register<MusicCrossfade>("MusicCrossfade");
    engine::TypeRegistry::Register<AutoLipSync>("AutoLipSync");
    engine::TypeRegistry::Register<Conversation>("Conversation");
    engine::TypeRegistry::Register<SpeechTrack>("SpeechTrack");
    engine::TypeRegistry::Register<SpeechPlayableClip>("SpeechPlayableClip");
}

}  // namespace QV

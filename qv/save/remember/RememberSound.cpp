#include "qv/save/remember/RememberSound.h"

#include "engine/audio/AudioSource.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/KickStarter.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/remember/SoundData.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/Sound.h"

namespace QV {

namespace {

bool LoadingAGame() {
    const SaveSystem* saveSystem = KickStarter::saveSystem();
    return saveSystem && saveSystem->loadingGame != LoadingGame::No;
}

}  // namespace

Sound* RememberSound::Target() {
    if (!soundToSave) soundToSave = GetComponent<Sound>();
    return soundToSave.get();
}

std::string RememberSound::SaveData() {
    Sound* sound = Target();
    if (!sound) return {};
    SoundData data = sound->GetSaveData(SoundData{});
    return SaveRecord(data);
}

void RememberSound::LoadData(const std::string& stringData) {
    Sound* sound = Target();
    if (!sound) return;
    // The soundtracks keep their state in the main record.
    if (dynamic_cast<Music*>(sound) || dynamic_cast<Ambience*>(sound)) return;
    // A sound that outlived the scene switch plays on, whatever the new scene stored for it.
    if (sound->surviveSceneChange && !LoadingAGame()) return;
    auto data = LoadRecord<SoundData>(stringData);
    if (!data) return;
    engine::AudioSource* source = sound->audioSource();
    if (saveClip && data->isPlaying && source)
        source->clip = AssetLoader::RetrieveAsset(source->clip.get(), data->clipID);
    sound->LoadData(*data);
}

}  // namespace QV
